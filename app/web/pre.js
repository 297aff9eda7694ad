// The game's settings for the engine's web half: its data directory is kept
// in IndexedDB, and the debug log goes to the console as plain lines.
Module['persistentDirectory'] = '/data';
Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  ENV['GUICHET_DATA_DIR'] = '/data';
  ENV['GUICHET_ASSETS_DIR'] = '/assets';
}]);
Module['print'] = Module['print'] || function (text) { console.log(text); };
Module['printErr'] = Module['printErr'] || function (text) { console.log(text); };
