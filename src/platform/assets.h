#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/recipe.h"

namespace tormalune {

class Diagnostics;
class PictureTexts;

/// A picture that is ready to be drawn at any size. It lives as long as the Assets that made it.
struct Picture {
  /// Of a picture that Assets finished, whose library holds the text for as long as it keeps the picture.
  std::string_view path;
  Rect view;  ///< In pixels, y down; (0, 0) is the pivot of sprites and skeleton attachments.
  Insets border;
  std::string svg;       ///< The elements inside the svg element, of a shape or a picture made by hand,
  std::string png_file;  ///< or the file of a bitmap.
  /// Of a picture that Assets finished, which keeps its elements only while they are in use or among the latest made.
  PictureTexts* texts = nullptr;
  mutable std::weak_ptr<const std::string> text;  ///< Its elements, while anything holds them.
  /// Tells apart two pictures that came to lie at the same address, one after the other: see Assets::ForgetUnused.
  std::uint64_t serial = 0;

  /// The elements inside the svg element, made again from the path if they were let go. For the main thread.
  std::shared_ptr<const std::string> Text() const;
};

/// Pictures by resource path, made on first use and kept while they are among those used last. A file at the path under
/// the root (.svg or .png) wins; otherwise the recipes are asked. A path that leaves the root is refused.
class Assets {
 public:
  /// Gets the rest of the path after the prefix; answers nothing for a name that it does not know.
  using RecipeSource = std::function<std::optional<Recipe>(std::string_view name)>;

  Assets(std::string root, std::string icon_file, Diagnostics& diagnostics);
  ~Assets();

  const std::string& root() const;

  /// Several sources may share a prefix; the first that answers holds.
  void AddRecipes(std::string_view prefix, RecipeSource source);
  /// `rows` must outlive the assets, as a constexpr table does.
  void AddIcons(std::string_view prefix, std::span<const IconRow> rows);

  /// Null for an empty path, and for a missing picture, which is counted.
  const Picture* Find(std::string_view path);
  /// A shape with its `$paints` still open, for a recipe that edits it before painting it.
  const Picture* FindShape(std::string_view path);
  /// Asks without counting a miss.
  bool Exists(std::string_view path);
  /// Between scenes, when nothing holds a picture: forgets the pictures and shapes used longest ago, beyond a fixed
  /// number of each, so that those met once in a long game do not add up. A forgotten one is made again if asked for.
  void ForgetUnused();

  /// The one T of this game, made by `make` on first use: for data that is costly to build, such as a rig.
  template <typename T, typename Make>
  T& Shared(Make make) {
    std::shared_ptr<void>& slot = SharedSlot(typeid(T));
    if (!slot) slot = std::shared_ptr<T>(new T(make()));
    return *static_cast<T*>(slot.get());
  }

 private:
  struct Library;

  std::shared_ptr<void>& SharedSlot(const std::type_info& type);

  std::unique_ptr<Library> library_;
};

}  // namespace tormalune
