/*
 * Draws pictures, timed frames and plain colour into the space of a node. DrawPicture, shared by
 * Image and SpriteSheet, chooses one layout: nine slices, tiles, a sector, the whole picture or a
 * single part. Slices, tiles and single parts go through a PartDrawer, which cuts them to the
 * filled area; a sector takes only its painter, region and brush. Picture coordinates run down and
 * node coordinates run up, so every layout turns y over.
 */
#include "platform/image.h"

#include <array>
#include <cmath>

#include "platform/assets.h"
#include "platform/render/painter.h"

namespace tormalune {
namespace {

// Draws parts of one picture over areas of the node, leaving out what lies beyond `limit`.
struct PartDrawer {
  Painter& painter;
  AtlasRegion region;
  Rect limit;
  Brush brush;

  void operator()(const Rect& source, const Rect& area) const {
    const Rect shown = area.Intersection(limit);
    if (shown.IsEmpty()) return;
    const Vec2 ratio{source.width / area.width, source.height / area.height};
    // The picture's y runs down, so the offset is measured from the top of the area. With an area
    // 100 high, a source 50 high and the top 20 cut off, the source starts 20 * 0.5 = 10 pixels
    // lower.
    const Vec2 corner = source.Min() + Vec2{shown.x - area.x, area.Max().y - shown.Max().y} * ratio;
    painter.DrawPart(region, Rect::Between(corner, corner + shown.Size() * ratio), shown, brush);
  }
};

Rect Centred(Vec2 centre, Vec2 size) { return Rect::Between(centre - size / 2, centre + size / 2); }

// The mode names the way the picture grows, so Left and Down also move the low corner. With width
// 200 and fill 0.25, Left moves x by 150 and leaves a width of 50. The two circular modes leave
// the area whole.
Rect FilledPart(Rect area, FillMode mode, float fill) {
  const Vec2 unfilled = area.Size() * (1 - std::min(fill, 1.0f));
  if (mode == FillMode::Left) area.x += unfilled.x;
  if (mode == FillMode::Down) area.y += unfilled.y;
  if (mode == FillMode::Right || mode == FillMode::Left) area.width -= unfilled.x;
  if (mode == FillMode::Up || mode == FillMode::Down) area.height -= unfilled.y;
  return area;
}

// The node units of one pixel of the border: less than its own where the box is too small for it.
float BorderUnit(const Insets& border, const Rect& box, float unit) {
  // Borders of 30 and 30 in a box 40 wide bring a unit of 1 down to 40 / 60, so that the corners
  // meet and do not overlap. The smaller result of both axes serves for both, which keeps the
  // corners in shape.
  if (border.left + border.right > 0) unit = std::min(unit, box.width / (border.left + border.right));
  if (border.top + border.bottom > 0) unit = std::min(unit, box.height / (border.top + border.bottom));
  return unit;
}

void DrawSlices(const PartDrawer& draw, const Picture& picture, const Rect& box, float unit) {
  const auto& [left, top, right, bottom] = picture.border;
  const Rect& view = picture.view;
  const std::array source_x{view.x, view.x + left, view.Max().x - right, view.Max().x};
  const std::array source_y{view.y, view.y + top, view.Max().y - bottom, view.Max().y};
  const std::array x{box.x, box.x + left * unit, box.Max().x - right * unit, box.Max().x};
  // Listed from the top down to match the picture's rows, which is why the lower edge of a slice
  // is y[row + 1].
  const std::array y{box.Max().y, box.Max().y - top * unit, box.y + bottom * unit, box.y};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      Rect source = Rect::Between({source_x[column], source_y[row]}, {source_x[column + 1], source_y[row + 1]});
      // Borders that meet leave a line to stretch.
      source.width = std::max(source.width, 0.01f);
      source.height = std::max(source.height, 0.01f);
      draw(source, Rect::Between({x[column], y[row + 1]}, {x[column + 1], y[row]}));
    }
  }
}

// From the top centre outwards, so that the pattern stays put when the box stretches with the window.
void DrawTiles(const PartDrawer& draw, const Picture& picture, const Rect& box, Vec2 tile) {
  // Columns are counted to each side of the centre: a box 250 wide with tiles of 100 needs 2 on
  // either side. The outer ones overhang, and the drawer's limit cuts them.
  const int columns = static_cast<int>(std::ceil(box.width / 2 / tile.x));
  const int rows = static_cast<int>(std::ceil(box.height / tile.y));
  const auto corner = [&](int column, int row) {
    return Vec2{box.Centre().x, box.Max().y} + tile * Vec2{static_cast<float>(column), static_cast<float>(-row)};
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = -columns; column < columns; ++column) {
      draw(picture.view, Rect::Between(corner(column, row + 1), corner(column + 1, row)));
    }
  }
}

void DrawSector(const PartDrawer& draw, const Picture& picture, const Rect& area, float degrees) {
  const Rect& view = picture.view;
  Affine to_node({area.width / view.width, 0}, {0, -area.height / view.height}, area.Centre());
  // Moves the origin so that the centre of the view, wherever the view starts, lands on the centre
  // of the area.
  to_node.origin -= to_node.ApplyToVector(view.Centre());
  // Quarter turns at most, each as a triangle that reaches beyond the picture's corners.
  const auto rim = [&](float turned) {
    // In picture space -90 degrees points up and growing angles turn clockwise; copysign makes
    // negative degrees turn the other way. At twice the picture's size, even the middle of a
    // quarter turn's outer edge lies beyond the corners.
    return view.Centre() + Direction(std::copysign(turned, degrees) - 90) * view.Size() * 2;
  };
  // 120 degrees make two wedges, from 0 to 90 and from 90 to 120.
  for (int quarter = 0; static_cast<float>(quarter * 90) < std::abs(degrees); ++quarter) {
    const auto start = static_cast<float>(quarter * 90);
    const std::array wedge{view.Centre(), rim(start), rim(std::min(start + 90, std::abs(degrees)))};
    draw.painter.DrawPolygon(draw.region, wedge, to_node, draw.brush);
  }
}

Rect PictureArea(const Rect& view, const Rect& box, Fit fit, float unit) {
  const Vec2 ratio{box.width / view.width, box.height / view.height};
  switch (fit) {
    case Fit::Contain: return Centred(box.Centre(), view.Size() * std::min(ratio.x, ratio.y));
    case Fit::Cover: return Centred(box.Centre(), view.Size() * std::max(ratio.x, ratio.y));
    // Puts the picture's own origin, not its centre, on the pivot.
    case Fit::Native: return Centred(view.Centre() * Vec2{unit, -unit}, view.Size() * unit);
    default: return box;
  }
}

}  // namespace

Image::Image(Scene& scene, std::string name, std::string_view sprite)
    : Node(scene, std::move(name)), picture_(assets().Find(sprite)) {}

void Image::SetSprite(std::string_view path) { picture_ = assets().Find(path); }

std::string_view Image::sprite() const { return picture_ ? std::string_view(picture_->path) : std::string_view(); }

Vec2 Image::NativeSize() const { return picture_ ? picture_->view.Size() / pixels_per_unit : Vec2{}; }

void Image::Draw(Painter& painter) const {
  if (picture_) DrawPicture(painter, *picture_);
}

void Image::DrawPicture(Painter& painter, const Picture& picture) const {
  const Rect& view = picture.view;
  // An empty view would lead to a division by zero below. The negated test also turns away a fill
  // that is not a number.
  if (view.IsEmpty() || !(fill > 0)) return;
  const float unit = 1 / pixels_per_unit;
  const bool radial = fill < 1 && (fill_mode == FillMode::Clockwise || fill_mode == FillMode::CounterClockwise);
  // A radial fill takes precedence over the border: such a picture is fitted and drawn as a
  // sector, without slices.
  const bool sliced = picture.border != Insets{} && (fit == Fit::Contain || fit == Fit::Stretch) && !radial;
  const Rect box = Box();
  const Rect area = sliced ? box : PictureArea(view, box, fit, unit);
  if (area.IsEmpty() || !painter.CanSee(area)) return;

  // The argument is the size of one picture pixel in node units, for which the painter prepares
  // the picture. Under Cover the picture overhangs the box, so the fill is measured on the box,
  // which also cuts the edges.
  const auto drawer = [&](Vec2 pixel) {
    return PartDrawer{painter,
                      painter.Prepare(picture, pixel),
                      FilledPart(fit == Fit::Cover ? box : area, fill_mode, fill),
                      {color, blend}};
  };
  const Vec2 stretched{area.width / view.width, area.height / view.height};
  if (sliced) {
    const float border_unit = BorderUnit(picture.border, box, unit);
    DrawSlices(drawer({border_unit, border_unit}), picture, box, border_unit);
  } else if (fit == Fit::Tile) {
    DrawTiles(drawer({unit, unit}), picture, box, view.Size() * unit);
  } else if (radial) {
    DrawSector(drawer(stretched), picture, area, fill * (fill_mode == FillMode::Clockwise ? 360.0f : -360.0f));
  } else if (fit == Fit::Native && fill >= 1) {
    painter.DrawWhole(painter.Prepare(picture, {unit, unit}), Affine({unit, 0}, {0, -unit}, {}), {color, blend});
  } else {
    drawer(stretched)(view, area);
  }
}

Sprite::Sprite(Scene& scene, std::string name, std::string_view sprite) : Image(scene, std::move(name), sprite) {
  fit = Fit::Native;
  pixels_per_unit = kPixelsPerWorldUnit;
}

SpriteSheet::SpriteSheet(Scene& scene, std::string name, const std::vector<std::string>& frames,
                         float frames_per_second)
    : Sprite(scene, std::move(name)), frames_per_second_(frames_per_second) {
  for (const std::string& frame : frames) frames_.push_back(assets().Find(frame));
}

// Runs on hiding as well as on showing; the time set on showing is the one that makes the frames
// start from the first.
void SpriteSheet::OnShownChanged(bool /*shown*/) { started_ = clock().GameSeconds(); }

std::size_t SpriteSheet::FrameNow() const {
  // Half a second at 12 frames per second gives index 6. Of 4 frames, a loop shows frame 2 and a
  // single run shows none.
  const auto index = static_cast<std::size_t>((clock().GameSeconds() - started_) * frames_per_second_);
  // The test for no frames must come before the remainder, which would divide by zero.
  if (frames_.empty() || (!loop && index >= frames_.size())) return kNoFrame;
  return index % frames_.size();
}

std::optional<int> SpriteSheet::StepsUntilChange(float time_scale) const {
  // One that loops is seen in the picture.
  if (time_scale <= 0 || loop || FrameNow() == kNoFrame) return std::nullopt;
  return 1;
}

void SpriteSheet::Draw(Painter& painter) const {
  // Noted even when there is no frame, so that DrawsAsDrawn holds for a run that has ended. Before
  // the first drawing it is unset and equals no frame.
  drawn_ = FrameNow();
  if (*drawn_ == kNoFrame) return;
  if (const Picture* frame = frames_[*drawn_]) DrawPicture(painter, *frame);
}

ColorFill::ColorFill(Scene& scene, std::string name, Color fill_color) : Node(scene, std::move(name)) {
  color = fill_color;
}

void ColorFill::Draw(Painter& painter) const { painter.Fill(Box(), color); }

}  // namespace tormalune
