#include "platform/assets.h"

#include <fmt/format.h>

#include <deque>
#include <fstream>
#include <stdexcept>
#include <typeindex>
#include <utility>

#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/fixed_table.h"
#include "platform/render/bitmap.h"
#include "platform/string_map.h"
#include "platform/svg.h"

namespace tormalune {
namespace {

constexpr std::string_view kIconPrefix = "icon:";

bool StaysInsideRoot(std::string_view path) {
  return !path.starts_with('/') && path.find("..") == std::string_view::npos &&
         path.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos;
}

// The elements of the pictures made last are kept, so that a picture that the atlas wants at another size soon after is
// not made again. Those of all the others would add up, over a long game, to megabytes that are seldom read again.
constexpr std::size_t kLatestTextBytes = 1 << 20;

// What is kept between scenes: the hall and a run each draw a few hundred pictures, from about as many shapes. The
// figures' parts in all their costumes and the effects in all their colours come to thousands, most of them met once.
constexpr std::size_t kKeptPictures = 1024;
// The table holds those and what a scene adds to them, which was at most about 530 in a game of 1,500 floors; paths are
// up to about 70 characters.
constexpr std::size_t kPictureSlots = 2048;
constexpr std::size_t kPicturePathRoom = 71;
constexpr std::size_t kKeptShapeBytes = 1 << 20;

std::size_t ShapeBytes(const std::string& path, const std::optional<Picture>& shape) {
  return sizeof(UsedEntry<std::optional<Picture>>) + path.size() + (shape ? shape->svg.size() + shape->path.size() : 0);
}

}  // namespace

class PictureTexts {
 public:
  explicit PictureTexts(std::function<std::string(std::string_view path)> make) : make_(std::move(make)) {}

  std::shared_ptr<const std::string> Keep(const Picture& picture, std::string elements) {
    elements.shrink_to_fit();
    // Apart from its count, which the picture's weak reference keeps for as long as the picture lasts.
    auto text = std::shared_ptr<const std::string>(new std::string(std::move(elements)));
    picture.text = text;
    latest_bytes_ += text->size();
    latest_.push_back(text);
    while (latest_bytes_ > kLatestTextBytes && latest_.size() > 1) {
      latest_bytes_ -= latest_.front()->size();
      latest_.pop_front();
    }
    return text;
  }

  std::shared_ptr<const std::string> Of(const Picture& picture) {
    if (auto text = picture.text.lock()) return text;
    return Keep(picture, make_(picture.path));
  }

 private:
  std::function<std::string(std::string_view path)> make_;
  std::deque<std::shared_ptr<const std::string>> latest_;
  std::size_t latest_bytes_ = 0;
};

std::shared_ptr<const std::string> Picture::Text() const {
  if (texts) return texts->Of(*this);
  return {std::shared_ptr<const std::string>(), &svg};
}

struct Assets::Library {
  struct Source {
    std::string prefix;
    RecipeSource make;
  };

  std::string root;
  std::string icon_file;
  Diagnostics& diagnostics;
  std::vector<Source> sources;
  std::optional<StringMap<std::string>> icon_outlines;
  StringMap<UsedEntry<std::optional<Picture>>> shapes;  // What recipes draw from; paints may still be open.
  FixedTable<std::optional<Picture>> pictures{kPictureSlots, kPicturePathRoom};  // What the game draws.
  std::uint64_t uses = 0;
  std::uint64_t pictures_made = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared;
  PictureTexts texts{[this](std::string_view path) {
    // The picture was made from the same path before, so only a file that has gone since can fail here.
    try {
      if (std::optional<Picture> picture = Make(path)) return FinishPaints(picture->svg);
    } catch (const std::runtime_error& error) {
      diagnostics.Error(fmt::format("The picture {} is broken: {}", path, error.what()));
    }
    return std::string();
  }};

  const Picture* Finished(std::string_view path) {
    std::optional<Picture>* known = pictures.Find(path);
    if (!known) {
      std::optional<Picture> picture;
      try {
        picture = Make(path);
        if (picture) picture->svg = FinishPaints(picture->svg);
      } catch (const std::runtime_error& error) {
        diagnostics.Error(fmt::format("The picture {} is broken: {}", path, error.what()));
        picture.reset();
      }
      if (picture) picture->serial = ++pictures_made;
      const auto added = pictures.Add(path);
      known = &added.value;
      *known = std::move(picture);
      std::optional<Picture>& made = *known;
      if (made) made->path = added.key;
      if (made && made->png_file.empty()) {
        made->texts = &texts;
        texts.Keep(*made, std::exchange(made->svg, {}));
      }
    }
    return *known ? &**known : nullptr;
  }

  std::optional<Picture> Make(std::string_view path) {
    if (path.starts_with(kIconPrefix)) return MakeIcon(path.substr(kIconPrefix.size()));
    if (!StaysInsideRoot(path)) return std::nullopt;
    const std::string file = fmt::format("{}/{}", root, path);
    if (const auto document = ReadFile(file + ".svg")) return ParseSvg(*document);
    if (std::ifstream(file + ".png")) {
      const Bitmap bitmap = LoadPng(file + ".png");
      return Picture{.view = Rect::Between(bitmap.Size() * -0.5f, bitmap.Size() * 0.5f), .png_file = file + ".png"};
    }
    for (const Source& source : sources) {
      if (!path.starts_with(source.prefix)) continue;
      if (const auto recipe = source.make(path.substr(source.prefix.size()))) return Cook(*recipe);
    }
    return std::nullopt;
  }

  std::optional<Picture> MakeIcon(std::string_view name) {
    if (!icon_outlines) {
      icon_outlines.emplace();
      std::ifstream stream(icon_file);
      for (std::string icon, outline; stream >> icon && std::getline(stream, outline);) {
        icon_outlines->emplace(icon, outline);
      }
    }
    const auto icon = icon_outlines->find(name);
    return icon == icon_outlines->end() ? std::nullopt : std::optional(IconPicture(icon->second));
  }

  Picture Cook(const Recipe& recipe) {
    Picture picture{.view = recipe.view, .border = recipe.border};
    int index = 0;
    for (const ArtLayer& layer : recipe.layers) {
      if (layer.art.starts_with('<')) {
        picture.svg += PlaceLayer(NormaliseGradients(layer.art), layer, index++);
      } else if (const Picture* shape = Shape(layer.art)) {
        picture.svg += PlaceLayer(shape->svg, layer, index++);
        if (recipe.view.IsEmpty()) picture.view = picture.view.Union(layer.transform.Bounds(shape->view));
        if (picture.border == Insets{} && recipe.layers.size() == 1) picture.border = shape->border;
      }
    }
    return picture;
  }

  const Picture* Shape(std::string_view path) {
    if (path.empty()) return nullptr;
    auto known = shapes.find(path);
    if (known == shapes.end()) {
      try {
        known = shapes.emplace(path, UsedEntry{Make(path)}).first;
      } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
      }
    }
    known->second.last_use = ++uses;
    if (!known->second.value) diagnostics.MissingAsset(path);
    return known->second.value ? &*known->second.value : nullptr;
  }
};

Assets::Assets(std::string root, std::string icon_file, Diagnostics& diagnostics)
    : library_(new Library{.root = std::move(root), .icon_file = std::move(icon_file), .diagnostics = diagnostics}) {}

Assets::~Assets() = default;

const std::string& Assets::root() const { return library_->root; }

void Assets::AddRecipes(std::string_view prefix, RecipeSource source) {
  library_->sources.push_back({std::string(prefix), std::move(source)});
}

void Assets::AddIcons(std::string_view prefix, std::span<const IconRow> rows) {
  AddRecipes(prefix, [rows](std::string_view name) -> std::optional<Recipe> {
    const auto row = std::ranges::find(rows, name, &IconRow::name);
    if (row == rows.end()) return std::nullopt;
    return Recipe{.layers = {{.art = std::string(row->art), .palette = {{"light", row->light}, {"dark", row->dark}}}}};
  });
}

const Picture* Assets::Find(std::string_view path) {
  if (path.empty()) return nullptr;
  const Picture* picture = library_->Finished(path);
  if (!picture) library_->diagnostics.MissingAsset(path);
  return picture;
}

const Picture* Assets::FindShape(std::string_view path) { return library_->Shape(path); }

bool Assets::Exists(std::string_view path) { return !path.empty() && library_->Finished(path); }

void Assets::ForgetUnused() {
  library_->pictures.KeepLatest(kKeptPictures);
  KeepLatest(library_->shapes, kKeptShapeBytes, ShapeBytes);
}

std::shared_ptr<void>& Assets::SharedSlot(const std::type_info& type) { return library_->shared[type]; }

}  // namespace tormalune
