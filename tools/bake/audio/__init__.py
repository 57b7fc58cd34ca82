"""Renders music from scores and effects from recipes."""
