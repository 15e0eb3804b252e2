/*
 * Turns a line of text into a call on the game: its first word picks the command and the rest is
 * the argument. The parsing helpers throw PlaytestFailure on bad input, which leaves Run before
 * its closing steps. Answers are written as single lines, plain text with its line breaks escaped
 * or a JSON object, so a reader can take them line by line.
 */
#include "playtest/commands.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/diagnostics.h"
#include "platform/format.h"
#include "platform/store.h"
#include "platform/widgets.h"
#include "playtest/monkey.h"
#include "playtest/player/player.h"

namespace tormalune {
namespace {

using Json = nlohmann::ordered_json;

// Takes the first word and the one space after it.
std::string_view TakeWord(std::string_view& text) {
  // The min turns npos into the full length, so text of blanks alone becomes empty and gives an
  // empty word; remove_prefix must not go past the end.
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(" \t"));
  // Further blanks stay in the text: "type  a" leaves " a" to be typed.
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  // On empty text find_last_not_of gives npos, and adding 1 wraps it to 0, so substr yields an
  // empty view and the check below throws.
  text = text.substr(0, text.find_last_not_of(" \t") + 1);
  if (text.empty()) throw PlaytestFailure("it needs an argument");
  return text;
}

template <typename Number>
Number Parsed(std::optional<Number> number, std::string_view text) {
  if (!number) throw PlaytestFailure(Format("\"{0}\" is not a number that fits", text));
  return *number;
}

int IntOf(std::string_view text) { return Parsed(ParseInt(text), text); }
float FloatOf(std::string_view text) { return Parsed(ParseFloat(text), text); }

// A damaged store may hold what no text of a number means.
float StoredFloatOf(std::string_view text) {
  if (text == "nan") return std::numeric_limits<float>::quiet_NaN();
  if (text == "inf") return std::numeric_limits<float>::infinity();
  if (text == "-inf") return -std::numeric_limits<float>::infinity();
  return FloatOf(text);
}

template <typename Number>
Number NotNegative(Number number) {
  if (number < 0) throw PlaytestFailure("the number must not be negative");
  return number;
}

// Every answer is one line.
std::string OnOneLine(std::string text) {
  // The replacement holds a backslash and an n but no line break, so each pass removes one and the
  // loop ends.
  for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "\\n");
  return text;
}

// An indent of -1 keeps the object on one line, and bytes that are not valid UTF-8 are replaced
// where dump would otherwise throw.
std::string Line(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

void CommandRunner::Run(std::string_view line) {
  // getline leaves the \r of a Windows line end, and "back\r" would match no command.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::string_view command = TakeWord(line);
  // Only the first word is tested for '#', so "type #1" still types "#1". Skipped lines also skip
  // the notes and the flush at the end.
  if (command.empty() || command.starts_with('#')) return;

  if (command == "tap") {
    game_.Tap(Trimmed(line));
  } else if (command == "tapat") {
    TapAt(line);
  } else if (command == "back") {
    game_.Back();
  } else if (command == "type") {
    // Passed on untrimmed and possibly empty, since blanks can be part of what is typed.
    game_.Type(line);
  } else if (command == "wait") {
    game_.Wait(NotNegative(FloatOf(line)));
  } else if (command == "scene") {
    game_.LoadScene(Trimmed(line));
  } else if (command == "set") {
    Set(line);
  } else if (command == "get") {
    out_ << OnOneLine(game_.store().GetAsText(Trimmed(line))) << '\n';
  } else if (command == "dump") {
    for (const std::string& key : game_.store().Keys())
      out_ << key << '=' << OnOneLine(game_.store().GetAsText(key)) << '\n';
  } else if (command == "text") {
    out_ << OnOneLine(game_.TextOf(Trimmed(line))) << '\n';
  } else if (command == "tree") {
    PrintTree();
  } else if (command == "shot") {
    game_.Shot(std::string(Trimmed(line)));
  } else if (command == "play") {
    PlayFloors(game_, NotNegative(IntOf(line)));
  } else if (command == "monkey") {
    // The random source belongs to the runner, so a second monkey command continues the seeded
    // sequence and does not repeat the first.
    RunMonkey(game_, monkey_chance_, NotNegative(IntOf(line)));
  } else if (command == "stats") {
    PrintStats();
  } else {
    throw PlaytestFailure("there is no such command");
  }
  game_.NoteClippedTexts();
  game_.NoteSmallButtons();
  // A program that drives this through a pipe can then read the answer before it sends its next
  // line.
  out_.flush();
}

void CommandRunner::TapAt(std::string_view arguments) {
  // TakeWord shortens the arguments, so x has to be read first: "100 200" gives x 100 and leaves
  // "200" for y.
  const float x = FloatOf(TakeWord(arguments));
  game_.TapAt({x, FloatOf(arguments)});
}

void CommandRunner::Set(std::string_view arguments) {
  const std::string_view type = TakeWord(arguments);
  // A taken word has no blanks around it, so Trimmed serves here only to reject a missing key.
  const std::string_view key = Trimmed(TakeWord(arguments));
  if (type == "Int") {
    game_.store().SetInt(key, IntOf(arguments));
  } else if (type == "Float") {
    game_.store().SetFloat(key, StoredFloatOf(arguments));
  } else if (type == "String") {
    // Stored as it stands, blanks included; with nothing after the key, the value is an empty
    // string.
    game_.store().SetString(key, arguments);
  } else {
    throw PlaytestFailure("the type must be Int, Float or String");
  }
}

// Prints one object for each placed node. The keys text, sprite and tappable are left out where
// they do not apply, not written as empty or false.
void CommandRunner::PrintTree() {
  for (const PlacedNode& placed : game_.Screen()) {
    const Rect rect = game_.WindowRect(placed);
    Json object{
        {"path", placed.node->Path()},
        {"rect",
         {RoundToNearest(rect.x), RoundToNearest(rect.y), RoundToNearest(rect.width), RoundToNearest(rect.height)}}};
    if (const auto* text = dynamic_cast<const Text*>(placed.node)) object["text"] = StripMarkup(text->text());
    if (const auto* image = dynamic_cast<const Image*>(placed.node); image && !image->sprite().empty()) {
      object["sprite"] = image->sprite();
    }
    if (placed.node->IsTappable()) object["tappable"] = true;
    out_ << Line(object) << '\n';
  }
}

void CommandRunner::PrintStats() {
  // Run takes these notes only after a command, so they are taken here first for the counts to
  // include the present screen.
  game_.NoteClippedTexts();
  game_.NoteSmallButtons();
  // Made an array explicitly, so that with no ended runs it prints as [] and not as null.
  Json ended_runs = Json::array();
  for (const Tally::EndedRun& run : game_.tally().ended_runs)
    ended_runs.push_back({{"floor", run.floor}, {"battles_won", run.battles_won}});
  const Diagnostics& diagnostics = game_.diagnostics();
  out_ << Line({{"scene", game_.scene().name()},
                {"game_seconds", game_.clock().GameSeconds()},
                {"floors", game_.tally().floors},
                {"battles_won", game_.tally().battles_won},
                {"runs_ended", game_.tally().runs_ended},
                {"ended_runs", ended_runs},
                {"errors", diagnostics.errors()},
                {"missing_assets", diagnostics.missing_assets()},
                {"missing_texts", diagnostics.missing_texts()},
                {"clipped_texts", diagnostics.clipped_texts()},
                {"broken_words", diagnostics.broken_words()},
                {"small_buttons", game_.small_buttons()}})
       << '\n';
}

}  // namespace tormalune
