// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game's canvas: the picture scaled by whole multiples
// where the page is large enough (crisp pixels), full screen on F11 or the
// button, the sound started by the first key or click as browsers require,
// a pause when the page is hidden or loses the focus, the pointer held for
// the mouse's steering, only the pads really there, and the recordings: one
// chosen or dropped onto the page is watched, the last one downloaded.
(function () {
  "use strict";
  var kWidth = 1280;
  var kHeight = 720;
  var canvas = document.getElementById("canvas");
  var stage = document.getElementById("stage");
  var bar = document.getElementById("bar");
  Module.canvas = canvas;
  // The window's pixels are the game's alone: the page never reads them back.
  Module.screenIsReadOnly = true;

  function fit() {
    var full = document.fullscreenElement === stage;
    var roomW = full ? screen.width : window.innerWidth;
    var roomH = full ? screen.height : window.innerHeight - bar.offsetHeight;
    var scale = Math.min(roomW / kWidth, roomH / kHeight);
    if (scale >= 1) {
      scale = Math.floor(scale);
    }
    canvas.style.width = kWidth * scale + "px";
    canvas.style.height = kHeight * scale + "px";
  }
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  fit();

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch(function () {});
    }
    canvas.focus();
  }
  document.getElementById("fullscreen").addEventListener("click", toggleFullscreen);
  // F11 is the page's: the game's own full screen would open a larger window.
  window.addEventListener("keydown", function (event) {
    if (event.key === "F11") {
      event.preventDefault();
      event.stopImmediatePropagation();
      toggleFullscreen();
    }
  }, true);

  // The browser lists empty slots among its pads; the game sees only the
  // pads plugged in, numbered from 0 as it opens them.
  if (navigator.getGamepads) {
    var allPads = navigator.getGamepads.bind(navigator);
    navigator.getGamepads = function () {
      return Array.prototype.filter.call(allPads(), function (pad) {
        return pad && pad.connected;
      });
    };
  }

  // The mouse steers by its movements: a click on the picture holds the
  // pointer there, as the desktop's window does (Escape lets it go).
  canvas.addEventListener("click", function () {
    if (document.pointerLockElement !== canvas && canvas.requestPointerLock) {
      canvas.requestPointerLock();
    }
  });

  var soundNote = document.getElementById("sound-note");
  function startSound() {
    if (typeof SDL !== "undefined" && SDL.audioContext && SDL.audioContext.state !== "running") {
      SDL.audioContext.resume();
    }
    soundNote.style.display = "none";
  }
  ["keydown", "mousedown", "touchstart"].forEach(function (name) {
    window.addEventListener(name, startSound, true);
  });

  function loseFocus() {
    if (Module._korvath_lose_focus) {
      Module._korvath_lose_focus();
    }
  }
  window.addEventListener("blur", loseFocus);
  document.addEventListener("visibilitychange", function () {
    if (document.hidden) {
      loseFocus();
    }
  });

  // The newest recording of the player's storage, offered as a download.
  function newestRecording() {
    var folder = "/korvath/Replays";
    var newest = null;
    try {
      FS.readdir(folder).forEach(function (name) {
        if (!/\.txt$/.test(name) || name.charAt(0) === ".") {
          return;
        }
        var when = FS.stat(folder + "/" + name).mtime.getTime();
        if (!newest || when >= newest.when) {
          newest = { name: name, when: when };
        }
      });
    } catch (error) {
      return null;
    }
    return newest && { name: newest.name, data: FS.readFile(folder + "/" + newest.name) };
  }
  var status = document.getElementById("status");
  document.getElementById("download").addEventListener("click", function () {
    var recording = newestRecording();
    if (!recording) {
      status.textContent = Module.korvathText("No recording yet: fly a mission first.");
      return;
    }
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([recording.data], { type: "text/plain" }));
    link.download = recording.name;
    link.click();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
    canvas.focus();
  });

  // A recording chosen or dropped is kept with the others, written to the
  // storage, and shown by the page opened again to watch it; the page goes
  // back to the game when it is over.
  var watching = new URLSearchParams(location.search).get("watch");
  if (watching) {
    Module.arguments = ["--watch", watching];
    Module.korvathWatching = watching;
    status.textContent = Module.korvathText("Watching %1 (Escape stops)", watching);
  }
  Module.korvathWatched = function () {
    location.search = "";
  };
  function watch(file) {
    file.arrayBuffer().then(function (buffer) {
      var name = file.name.replace(/[^A-Za-z0-9_.-]/g, "_");
      if (!/\.txt$/.test(name)) {
        name += ".txt";
      }
      FS.writeFile("/korvath/Replays/" + name, new Uint8Array(buffer));
      Module.korvathStorageWritten(function () {
        location.search = "?watch=" + encodeURIComponent(name);
      });
    });
  }
  document.getElementById("watch").addEventListener("click", function () {
    document.getElementById("replay-file").click();
  });
  document.getElementById("replay-file").addEventListener("change", function (event) {
    if (event.target.files.length > 0) {
      watch(event.target.files[0]);
    }
  });
  window.addEventListener("dragover", function (event) {
    event.preventDefault();
  });
  window.addEventListener("drop", function (event) {
    event.preventDefault();
    if (event.dataTransfer.files.length > 0) {
      watch(event.dataTransfer.files[0]);
    }
  });

  // "Quit" in the hangar ends the game as on the desktop; a page has no
  // window to close, so it starts the game again once the saves are written.
  Module.korvathEnded = function () {
    Module.korvathStorageWritten(function () {
      location.reload();
    });
  };

  Module.korvathStarted = function () {
    canvas.focus();
  };
})();
