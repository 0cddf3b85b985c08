// The page's side of the program: where its output goes, and the fonts it draws with, which must
// have loaded before the first line of text is measured.
var Module = {
  canvas: document.getElementById("canvas"),
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
  preRun: [() => {
    Module.addRunDependency("fonts");
    const faces = ["400 16px 'Noto Sans'", "700 16px 'Noto Sans'", "700 16px 'Noto Serif'",
                   "700 16px 'Noto Serif Display'"];
    Promise.all(faces.map((f) => document.fonts.load(f)))
      .catch((e) => console.warn("carrom: a font did not load: " + e))
      .finally(() => Module.removeRunDependency("fonts"));
  }],
};
