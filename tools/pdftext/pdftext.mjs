// Prints the text pdf.js finds in a PDF file, as Firefox's reader searches
// and copies it: each page's text items in their order, a line end where an
// item ends its line, a form feed after each page.
//   node pdftext.mjs FILE.pdf
// The pdf.js it uses is the one pinned by package.json and package-lock.json
// beside it, installed by `npm ci` into NODE_MODULES (the environment
// variable; node_modules beside this file when unset).
import { readFile } from "node:fs/promises";
import path from "node:path";
import { pathToFileURL, fileURLToPath } from "node:url";

const modules = process.env.NODE_MODULES ?? path.join(path.dirname(fileURLToPath(import.meta.url)), "node_modules");
const pdfjs = await import(pathToFileURL(path.join(modules, "pdfjs-dist/legacy/build/pdf.mjs")).href);

const file = process.argv[2];
if (!file) {
  process.stderr.write("usage: node pdftext.mjs FILE.pdf\n");
  process.exit(2);
}
const data = new Uint8Array(await readFile(file));
const document = await pdfjs.getDocument({ data, verbosity: 0, useSystemFonts: false }).promise;
let out = "";
for (let n = 1; n <= document.numPages; ++n) {
  const page = await document.getPage(n);
  const content = await page.getTextContent();
  for (const item of content.items) {
    out += item.str ?? "";
    if (item.hasEOL) out += "\n";
  }
  out += "\n\f";
}
process.stdout.write(out);
