/*
 * Prepares SVG text for drawing by searching the text, without building an XML tree. ParseSvg()
 * and IconPicture() make a Picture from a document or a bare path; PlaceLayer() colours elements
 * from a layer's palette and wraps them in a transformed group; FinishPaints() is the last pass. A
 * paint is a name after a dollar sign, and ApplyPalette() leaves unknown ones as they are, so that
 * a later palette can still supply them. FinishPaints() throws if one remains.
 */
#include "platform/svg.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace tormalune {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr Color kInk = Color::Hex(0x2A1830);

// Both are views into the parsed text, which must outlive them.
struct Attribute {
  std::string_view name;
  std::string_view value;
};

// Takes the next attribute off the inside of a tag.
std::optional<Attribute> TakeAttribute(std::string_view& tag) {
  const std::size_t equals = tag.find('=');
  if (equals == npos || equals + 1 >= tag.size()) return std::nullopt;
  // The character after the equals sign is taken as the quote, so single and double quotes both
  // work, and a value may hold the other kind.
  const std::size_t close = tag.find(tag[equals + 1], equals + 2);
  if (close == npos) return std::nullopt;
  // With no space before the name, find_last_of gives npos, and adding 1 wraps to 0, the start of
  // the tag.
  const std::size_t start = tag.find_last_of(" \t\r\n", equals) + 1;
  const Attribute attribute{tag.substr(start, equals - start), tag.substr(equals + 2, close - equals - 2)};
  tag.remove_prefix(close + 1);
  return attribute;
}

std::array<float, 4> FourNumbers(const Attribute& attribute) {
  std::array<float, 4> numbers{};
  const char* next = attribute.value.data();
  const char* const end = next + attribute.value.size();
  for (float& number : numbers) {
    while (next != end && (*next == ' ' || *next == ',')) ++next;
    // from_chars skips no separators itself, hence the loop above. Too few numbers fail here,
    // while text after the fourth is ignored.
    const auto result = std::from_chars(next, end, number);
    if (result.ec != std::errc()) throw std::runtime_error(fmt::format("{} needs four numbers", attribute.name));
    next = result.ptr;
  }
  return numbers;
}

std::string GradientAttributes(std::string_view tag) {
  std::string written;
  while (const auto attribute = TakeAttribute(tag)) {
    const auto [name, value] = *attribute;
    // Coordinates such as x1, cy or r are told by their short names. An id is as short but must
    // stay as it is, or an id of 7 would become 700%.
    const bool coordinate = name.size() <= 2 && name != "id";
    float share = 0;
    if (coordinate && !value.ends_with('%') &&
        std::from_chars(value.data(), value.data() + value.size(), share).ec == std::errc()) {
      // A share of the painted shape's box becomes a percentage: x1="0.25" is written as x1="25%".
      written += fmt::format(R"( {}="{}%")", name, share * 100);
    } else {
      written += fmt::format(R"( {}="{}")", name, value);
    }
  }
  return written;
}

std::optional<Color> FindPaint(std::string_view name, const Palette& palette) {
  constexpr Color kShade = Color::Hex(0x331155);
  // Exact names go first over the whole palette, so a paint that is itself named with -light or
  // -dark wins over a derived one.
  for (const Paint& paint : palette) {
    if (paint.name == name) return paint.color;
  }
  for (const Paint& paint : palette) {
    // A prefix with some other ending is passed over, not refused: with paints a and a-b, the name
    // a-b-light fails on a and is then found through a-b.
    if (!name.starts_with(paint.name)) continue;
    const std::string_view variant = name.substr(paint.name.size());
    if (variant == "-light") return Lerp(paint.color, kWhite, 0.4f);
    if (variant == "-dark") return Lerp(paint.color, kShade, 0.3f);
  }
  return std::nullopt;
}

std::string_view PaintNameAt(std::string_view elements, std::size_t dollar) {
  std::size_t end = dollar + 1;
  // Taken as unsigned char because isalnum is undefined for negative values, which bytes beyond
  // ASCII can have.
  const auto in_name = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
  while (end < elements.size() && in_name(elements[end])) ++end;
  return elements.substr(dollar + 1, end - dollar - 1);
}

std::string ApplyPalette(std::string_view elements, const Palette& palette) {
  std::string painted;
  painted.reserve(elements.size());
  for (std::size_t dollar; (dollar = elements.find('$')) != npos;) {
    const std::string_view name = PaintNameAt(elements, dollar);
    const std::optional<Color> color = FindPaint(name, palette);
    painted += elements.substr(0, dollar);
    if (color) {
      painted += color->a > 0 ? color->ToHex() : "none";
    } else {
      painted += elements.substr(dollar, name.size() + 1);
    }
    // The 1 is the dollar sign. In fill="$ink" it stands at 6 and the name has 3 letters, so 10
    // characters go and the closing quote stays. Even a lone dollar moves the search on.
    elements.remove_prefix(dollar + name.size() + 1);
  }
  return painted += elements;
}

void InsertAfterEach(std::string& text, std::string_view mark, std::string_view insert) {
  // The position moves past the mark before the insertion, so the next search cannot find the same
  // mark again.
  for (std::size_t at = 0; (at = text.find(mark, at)) != npos;) text.insert(at += mark.size(), insert);
}

}  // namespace

Picture ParseSvg(std::string_view document) {
  const std::size_t open = document.find("<svg");
  const std::size_t body = document.find('>', open);
  const std::size_t close = document.rfind("</svg>");
  // A missing opening tag is caught too, since a search that starts at npos finds nothing and
  // leaves body at npos.
  if (body == npos || close == npos || close < body) throw std::runtime_error("it is not an SVG document");

  Picture picture;
  std::string inherited;
  std::string_view tag = document.substr(open, body - open);
  while (const auto attribute = TakeAttribute(tag)) {
    if (attribute->name == "viewBox") {
      const auto [x, y, width, height] = FourNumbers(*attribute);
      picture.view = {x, y, width, height};
    } else if (attribute->name == "data-border") {
      const auto [left, top, right, bottom] = FourNumbers(*attribute);
      picture.border = {left, top, right, bottom};
    } else if (attribute->name.starts_with("stroke") || attribute->name.starts_with("fill")) {
      // The root tag itself is dropped, so its stroke and fill settings move to the group that
      // replaces it, where the elements still inherit them.
      inherited += fmt::format(R"( {}="{}")", attribute->name, attribute->value);
    }
  }
  if (picture.view.IsEmpty()) throw std::runtime_error("it has no viewBox");
  picture.svg = fmt::format("<g{}>{}</g>", inherited, NormaliseGradients(document.substr(body + 1, close - body - 1)));
  return picture;
}

Picture IconPicture(std::string_view path_data) {
  // The outline is drawn first, so that the fill covers its inner half.
  constexpr std::string_view kIcon =
      R"svg(<linearGradient id="i" gradientUnits="userSpaceOnUse" x1="0" y1="40" x2="0" y2="480">)svg"
      R"svg(<stop offset="0" stop-color="$light"/><stop offset="1" stop-color="$dark"/></linearGradient>)svg"
      R"svg(<g transform="translate(-47 -47) scale(.18359)">)svg"
      R"svg(<path d="{0}" fill="$ink" stroke="$ink" stroke-width="40" stroke-linejoin="round"/>)svg"
      R"svg(<path d="{0}" fill="url(#i)" stroke="none"/></g>)svg";
  // The transform brings path coordinate 256 to about 0, the middle of the view. The paints light
  // and dark must come from a layer's palette; ink may be left to FinishPaints().
  return {.view = {-50, -50, 100, 100}, .svg = fmt::format(kIcon, path_data)};
}

std::string NormaliseGradients(std::string_view elements) {
  // The trailing space matches opening tags with attributes, both linear and radial, but not
  // closing tags.
  constexpr std::string_view kOpening = "Gradient ";
  std::string written;
  for (std::size_t start; (start = elements.find(kOpening)) != npos;) {
    start += kOpening.size();
    const std::string_view tag = elements.substr(start, elements.find('>', start) - start);
    written += elements.substr(0, start);
    // Coordinates in user space are no shares of a box, so they stay. A self-closing tag is copied
    // whole, because rewriting its attributes would lose the slash.
    if (tag.find("userSpaceOnUse") == npos && !tag.ends_with('/')) {
      written += GradientAttributes(tag);
    } else {
      written += tag;
    }
    elements.remove_prefix(start + tag.size());
  }
  return written += elements;
}

std::string PlaceLayer(std::string_view elements, const ArtLayer& layer, int layer_index) {
  std::string painted = ApplyPalette(elements, layer.palette);
  const std::string prefix = fmt::format("{}_", layer_index);
  // Ids and the references to them get the same prefix, so layers that use the same id do not
  // clash: in layer 2, url(#i) becomes url(#2_i). The href mark has no leading space, so it
  // matches xlink:href as well.
  for (const std::string_view mark : {" id=\"", " id='", "url(#", "href=\"#"}) InsertAfterEach(painted, mark, prefix);
  const auto& [x_axis, y_axis, origin] = layer.transform;
  return fmt::format(R"svg(<g transform="matrix({:.5f} {:.5f} {:.5f} {:.5f} {:.3f} {:.3f})" opacity="{}">{}</g>)svg",
                     x_axis.x, x_axis.y, y_axis.x, y_axis.y, origin.x, origin.y, layer.opacity, painted);
}

std::string FinishPaints(std::string_view elements) {
  // Ink comes last, so a layer's palette that names its own ink has already been applied.
  std::string painted = ApplyPalette(elements, {{"ink", kInk}});
  if (const std::size_t dollar = painted.find('$'); dollar != npos) {
    throw std::runtime_error(fmt::format("no palette gives the paint \"{}\"", PaintNameAt(painted, dollar)));
  }
  return painted;
}

}  // namespace tormalune
