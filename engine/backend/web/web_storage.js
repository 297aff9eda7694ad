// Keeps the data directory in IndexedDB. The page names the directory in
// Module.persistentDirectory; it is mounted and filled before main() runs, so
// the game reads its files synchronously. Every change is stored with one
// IndexedDB transaction, so a page closed mid-way keeps the old files or the
// new ones. Without IndexedDB the directory lives in memory only and the page
// is told through Module.onNoPersistence.
Module['webStorage'] = (function () {
  'use strict';
  const state = {enabled: false, syncing: false, again: false};

  function give(reason) {
    state.enabled = false;
    Module['printErr']('Storage: ' + reason + '; progress is kept only until the page closes.');
    if (Module['onNoPersistence'])
      Module['onNoPersistence'](reason);
  }

  function mount() {
    const directory = Module['persistentDirectory'];
    if (!directory)
      return;
    FS.mkdirTree(directory);
    let available = false;
    try {
      available = typeof indexedDB !== 'undefined' && !!indexedDB;
    } catch (error) {
      available = false;
    }
    if (!available) {
      give('this browser has no IndexedDB');
      return;
    }
    FS.mount(IDBFS, {}, directory);
    addRunDependency('webStorage');
    FS.syncfs(true, function (error) {
      if (error)
        give('cannot read IndexedDB (' + error + ')');
      else
        state.enabled = true;
      removeRunDependency('webStorage');
    });
  }

  // One store at a time; a change during a store is stored right after it.
  function persist() {
    if (!state.enabled)
      return;
    if (state.syncing) {
      state.again = true;
      return;
    }
    state.syncing = true;
    FS.syncfs(false, function (error) {
      state.syncing = false;
      if (error)
        Module['printErr']('Storage: cannot write IndexedDB (' + error + ').');
      if (state.again) {
        state.again = false;
        persist();
      } else if (Module['onPersisted']) {
        Module['onPersisted']();
      }
    });
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], [mount]);
  return {
    persist: persist,
    persistent: function () { return state.enabled; },
    idle: function () { return !state.syncing && !state.again; },
  };
})();
