#pragma once

namespace vumo {

class Store;

/// Every key of the game's store. The save state's are named by SaveState, which brings them into range as it loads;
/// the application's own are named here, each with the way that the game reads it.
namespace StoreKeys {

/// Tells the store which keys are the game's, so that only others are ever left out of it, and brings the application's
/// keys into range: a value of another kind, or out of range, becomes the one that the game would read in it. A missing
/// key stays missing. It runs before anything reads the store.
void adopt(Store& so);

} // namespace StoreKeys

} // namespace vumo
