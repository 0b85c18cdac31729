// Starts the game from the data packed into this page: the wasm module and
// the content, each a gzip stream in base64 inside a <script type=
// "application/octet-stream"> element. Nothing is fetched, so the page also
// plays from a file:// address. The content is written into the virtual
// file system before main() runs; each part lists its files as
// [path, size] pairs in a JSON index ahead of the bytes.
(function () {
  "use strict";
  function show(id) {
    var note = document.getElementById(id);
    if (note) note.hidden = false;
  }
  function fail(error) {
    console.error("paintduel: cannot start: " + (error && error.message || error));
    document.getElementById("loading").hidden = true;
    show("failed");
  }
  if (typeof DecompressionStream === "undefined" || typeof WebAssembly === "undefined") {
    document.getElementById("failed-why").textContent = "This browser is too old for the game.";
    document.getElementById("loading").hidden = true;
    show("failed");
    return;
  }
  function decode(id) {
    var text = atob(document.getElementById(id).textContent.trim());
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip")))
      .arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
  }
  var parts = Array.prototype.map.call(document.querySelectorAll("script[data-part]"), function (element) {
    return {name: element.getAttribute("data-part"), bytes: decode(element.id)};
  });
  function part(name) {
    for (var i = 0; i < parts.length; i++) if (parts[i].name === name) return parts[i].bytes;
    return Promise.reject(new Error("the page has no " + name));
  }
  function unpack(FS, bytes) {
    var indexSize = new DataView(bytes.buffer, bytes.byteOffset, 4).getUint32(0, true);
    var index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + indexSize)));
    var at = 4 + indexSize;
    index.forEach(function (entry) {
      var path = entry[0], size = entry[1];
      var folder = path.substring(0, path.lastIndexOf("/"));
      if (folder) FS.mkdirTree(folder);
      FS.writeFile(path, bytes.subarray(at, at + size));
      at += size;
    });
  }
  window.Module = {
    canvas: document.getElementById("canvas"),
    instantiateWasm: function (imports, done) {
      part("wasm").then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { done(result.instance, result.module); }, fail);
      return {};
    },
    preRun: [function () {
      Module.addRunDependency("content");
      Promise.all(parts.filter(function (p) { return p.name !== "wasm"; }).map(function (p) { return p.bytes; }))
        .then(function (all) {
          all.forEach(function (bytes) { unpack(Module.FS, bytes); });
          Module.removeRunDependency("content");
        }, fail);
    }],
    postRun: [function () { document.getElementById("loading").hidden = true; }],
    onAbort: fail
  };
})();
