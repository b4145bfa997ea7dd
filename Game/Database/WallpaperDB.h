#pragma once

namespace Halvex::Vadozu::Pyrel::Database {

/// One row of the table "Wallpaper".
struct WallpaperDB {
  /// Also the key of the wallpaper's sprite.
  int id = 0;
  int unlockedAtRank = 0;

  template <class V>
  void Reflect(V& v) {
    v("id", id);
    v("unlockedAtRank", unlockedAtRank);
  }
};

}  // namespace Halvex::Vadozu::Pyrel::Database
