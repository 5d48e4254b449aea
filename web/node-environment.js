// Loaded before a test program under node: the program's environment (getenv) is node's
// process environment, where Emscripten would give it a few fixed values of its own.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
