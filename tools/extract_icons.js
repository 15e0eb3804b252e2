// Usage: node extract_icons.js SOURCE_FOLDER OUTPUT
// Writes the outline of every icon that the sources name as "icon:NAME", one a line: the name, a space, the path data.
const fs = require("fs");
const path = require("path");
const { icons } = require("@iconify-json/game-icons/icons.json");

function* files(folder) {
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) yield* files(file);
    else yield file;
  }
}

const [sourceFolder, output] = process.argv.slice(2);
const used = new Set();
for (const file of files(sourceFolder)) {
  for (const [, name] of fs.readFileSync(file, "utf8").matchAll(/"icon:([a-z0-9-]+)"/g)) {
    if (!icons[name]) {
      console.error(`${file}: there is no icon "${name}"`);
      process.exitCode = 1;
    }
    used.add(name);
  }
}

if (!process.exitCode) {
  // A leading relative move counts from the origin, which "M0 0" restores when paths are joined.
  const outline = (name) => [...icons[name].body.matchAll(/ d="([^"]+)"/g)].map((match) => match[1]).join("M0 0");
  fs.writeFileSync(output, [...used].sort().map((name) => `${name} ${outline(name)}\n`).join(""));
}
