// SPDX-License-Identifier: GPL-3.0-or-later
// Runs before the game's module starts: the player's storage mounted and read
// back from the browser's database, and written through after each save.
// The player's pilots, settings and recordings live in three folders of the
// database (IDBFS); a save is a file closed or renamed there, and each one is
// followed by a write of the database, never a timed one.
var Module = typeof Module != "undefined" ? Module : {};
(function () {
  "use strict";
  var kept = ["/korvath/Saves", "/korvath/Replays", "/home/web_user/.config"];
  var syncing = false;
  var again = false;
  Module.korvathWrites = 0;

  function isKept(path) {
    return kept.some(function (folder) {
      return path === folder || path.indexOf(folder + "/") === 0;
    });
  }

  // `done`, when given, is called once the write that holds everything
  // saved so far is over.
  var waiting = [];
  function writeThrough(done) {
    if (typeof done === "function") {
      waiting.push(done);
    }
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    var served = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        console.warn("Storage: the browser's database refused the save (" + error + ")");
      } else {
        Module.korvathWrites += 1;
      }
      served.forEach(function (callback) { callback(); });
      if (again || waiting.length > 0) {
        again = false;
        writeThrough();
      }
    });
  }
  Module.korvathStorageWritten = writeThrough;

  // Several files of one save (a pilot and the index) closed in one frame
  // make one write, once the frame's code is done.
  var pending = false;
  function saved(path) {
    if (!isKept(path) || pending) {
      return;
    }
    pending = true;
    Promise.resolve().then(function () {
      pending = false;
      writeThrough();
    });
  }

  function watchWrites() {
    var close = FS.close;
    FS.close = function (stream) {
      var path = stream.path;
      var wrote = (stream.flags & 3) !== 0;
      var result = close.apply(this, arguments);
      if (wrote && path) {
        saved(path);
      }
      return result;
    };
    ["rename", "unlink", "rmdir"].forEach(function (name) {
      var original = FS[name];
      FS[name] = function (path, second) {
        var result = original.apply(this, arguments);
        saved(PATH_FS.resolve(path));
        if (typeof second === "string") {
          saved(PATH_FS.resolve(second));
        }
        return result;
      };
    });
  }

  // The page's own texts in French when the game speaks French: the
  // settings' "language = fr", or "auto" in a browser set to French. With no
  // language chosen the page keeps its own (English) texts, as the game
  // keeps its own.
  var french = {
    "Sound starts on the first key or click.": "Le son démarre à la première touche ou au premier clic.",
    "Full screen": "Plein écran",
    "Watch a recording": "Voir un enregistrement",
    "or drop a recording onto the page": "ou déposez un enregistrement sur la page",
    "Download the last recording": "Télécharger le dernier enregistrement",
    "No recording yet: fly a mission first.": "Aucun enregistrement : volez d'abord une mission.",
    "Watching %1 (Escape stops)": "Lecture de %1 (Échap l'arrête)"
  };
  var speaksFrench = false;
  function browserLanguage() {
    return (navigator.languages && navigator.languages[0]) || navigator.language || "";
  }
  function chosenLanguage() {
    try {
      var text = FS.readFile("/home/web_user/.config/korvath/settings.txt", { encoding: "utf8" });
      var found = /^\s*language\s*=\s*(\S+)\s*$/im.exec(text);
      return found ? found[1].toLowerCase() : "none";
    } catch (error) {
      return "none";
    }
  }
  // The text in the page's language, %1 replaced by the value.
  Module.korvathText = function (text, value) {
    var shown = speaksFrench && french[text] ? french[text] : text;
    return value === undefined ? shown : shown.replace("%1", value);
  };
  function speakPage() {
    var chosen = chosenLanguage();
    speaksFrench = chosen === "fr" || (chosen === "auto" && /^fr\b/i.test(browserLanguage()));
    if (!speaksFrench) {
      return;
    }
    document.documentElement.lang = "fr";
    // The status was written before the settings could be read.
    if (Module.korvathWatching) {
      document.getElementById("status").textContent =
        Module.korvathText("Watching %1 (Escape stops)", Module.korvathWatching);
    }
    ["sound-note", "fullscreen", "watch", "download"].forEach(function (id) {
      var element = document.getElementById(id);
      element.textContent = Module.korvathText(element.textContent);
      if (element.title) {
        element.title = Module.korvathText(element.title);
      }
    });
  }
  // Under "auto" the game follows LANG as on the desktop: the browser's
  // language, "fr-FR" as "fr_FR.UTF-8".
  function handLanguage() {
    var env = Module.ENV || (typeof ENV !== "undefined" ? ENV : null);
    if (env && browserLanguage()) {
      env.LANG = browserLanguage().replace("-", "_") + ".UTF-8";
    }
  }

  function mountStorage() {
    FS.mkdirTree("/korvath");
    kept.forEach(function (folder) {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
    });
    addRunDependency("korvath-storage");
    FS.syncfs(true, function (error) {
      if (error) {
        console.warn("Storage: the browser's database cannot be read (" + error + ")");
      }
      watchWrites();
      speakPage();
      removeRunDependency("korvath-storage");
    });
  }

  Module.preRun = (Module.preRun || []).concat([handLanguage, mountStorage]);
  Module.print = Module.print || function (text) { console.log(text); };
  Module.printErr = Module.printErr || function (text) { console.info(text); };
})();
