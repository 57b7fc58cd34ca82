#pragma once

#include "host/graphics/Fonts.h"
#include "host/web/PageImage.h"

#include <litehtml/litehtml.h>

namespace vumo {

/// Lays a page out with litehtml and paints it: text, boxes with round corners, borders and pictures. It runs no
/// scripts, reads no files and fetches nothing: it shows the pictures that it is given, and lists all that it asks for.
class PagePainter final : litehtml::document_container {
public:
    /// The pictures are files by address.
    PagePainter(std::string pageUrl, int viewWidth, int viewHeight, std::map<std::string, std::string> pictures);

    PageImage paint(const std::string& html);

private:
    using Handle = litehtml::uint_ptr;
    using Text = const litehtml::tchar_t*;
    using ElementPtr = litehtml::element::ptr;

    std::string resolve(const std::string& reference) const;
    void findLinks(litehtml::document& document, int height);
    void blend(int x, int y, Color color, double coverage = 1);
    /// Paints what `shade` gives for each place of a box, counted from its corner, within its round corners.
    void fill(const litehtml::position& box, int radius, const std::function<Color(Point, double depth)>& shade);
    std::shared_ptr<const TextLayout> typeset(Text text, Handle font, Color color);

    Handle create_font(Text face, int size, int weight, litehtml::font_style, unsigned,
                       litehtml::font_metrics* metrics) override;
    int text_width(Text text, Handle font) override;
    void draw_text(Handle, Text text, Handle font, litehtml::web_color color, const litehtml::position& box) override;
    void split_text(const char* text, const std::function<void(Text)>& onWord,
                    const std::function<void(Text)>& onSpace) override;
    void load_image(Text source, Text, bool) override;
    void get_image_size(Text source, Text, litehtml::size& size) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void get_client_rect(litehtml::position& client) const override { client = view; }
    void get_media_features(litehtml::media_features& media) const override;
    void set_caption(Text caption) override { page.title = caption; }
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    Text get_default_font_name() const override { return "sans-serif"; }

    // What a still picture of a page has no use for.
    void delete_font(Handle) override {}
    void set_base_url(Text) override {}
    void link(const litehtml::document::ptr&, const ElementPtr&) override {}
    void on_anchor_click(Text, const ElementPtr&) override {}
    void set_cursor(Text) override {}
    void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    ElementPtr create_element(Text, const litehtml::string_map&, const litehtml::document::ptr&) override {
        return nullptr;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring&) const override { language = "ja"; }

    std::string url;
    litehtml::position view;
    Fonts fonts;
    std::vector<TextStyle> styles;
    std::map<std::string, std::string> files;
    std::map<std::string, Pixels> images;
    std::uint64_t picturePixelsLeft;
    PageImage page;
};

} // namespace vumo
