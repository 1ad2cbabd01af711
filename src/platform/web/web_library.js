// The page side of the browser backend: canvas, input events, sleeping and the kept files.
var LibraryCerebrixPage = {
  $Page__deps: ['$FS', '$PATH_FS', '$Asyncify'],
  $Page: {
    canvas: null,
    context: null,
    image: null,
    width: 0,
    height: 0,
    timer: null,
    wake: null,
    wakeOnInput: false,
    leaving: false,
    storage: null,
    folder: '',
    keyPrefix: 'cerebrix:',
    mouseButtons: 0,
    touch: null,
    longPressMs: 400,
    touchSlop: 12,

    // Resumes a sleeping program now: the page is about to go.
    wakeNow: function() {
      if (Page.timer !== null) clearTimeout(Page.timer);
      Page.timer = null;
      var wake = Page.wake;
      Page.wake = null;
      if (wake) wake();
    },

    // Tells the program of an event; nothing once it has ended.
    tell: function(name) {
      if (ABORT) return 0;
      var answer = Module['_' + name].apply(null, Array.prototype.slice.call(arguments, 1));
      // A pass wait ends when input comes; the program runs on once this event is handled.
      if (Page.wakeOnInput && Page.inputNames.indexOf(name) >= 0) {
        Page.wakeOnInput = false;
        Promise.resolve().then(Page.wakeNow);
      }
      return answer;
    },
    inputNames: ['web_pointer', 'web_button', 'web_key', 'web_alt', 'web_release_all'],

    pointerAt: function(e) {
      var r = Page.canvas.getBoundingClientRect();
      if (r.width <= 0 || r.height <= 0) return;
      var x = Math.floor((e.clientX - r.left) * Page.width / r.width);
      var y = Math.floor((e.clientY - r.top) * Page.height / r.height);
      Page.tell('web_pointer', x, y);
    },

    // The page's buttons mask has left 1, right 2, middle 4: the driver's own order.
    mouseEvent: function(e) {
      Page.pointerAt(e);
      var now = e.buttons & 7;
      for (var bit = 1; bit <= 4; bit <<= 1) {
        if ((now & bit) !== (Page.mouseButtons & bit)) Page.tell('web_button', bit, now & bit ? 1 : 0);
      }
      Page.mouseButtons = now;
    },

    // A tap is a left click, a long press a right click, a moving finger drags with the left.
    touchDown: function(e) {
      if (Page.touch) return;
      Page.pointerAt(e);
      var t = {id: e.pointerId, x: e.clientX, y: e.clientY, state: 'pending', timer: null};
      t.timer = setTimeout(function() {
        t.timer = null;
        t.state = 'right';
        Page.tell('web_button', 2, 1);
      }, Page.longPressMs);
      Page.touch = t;
    },
    touchMove: function(e) {
      var t = Page.touch;
      if (!t || t.id !== e.pointerId) return;
      Page.pointerAt(e);
      if (t.state === 'pending' &&
          Math.abs(e.clientX - t.x) + Math.abs(e.clientY - t.y) > Page.touchSlop) {
        clearTimeout(t.timer);
        t.timer = null;
        t.state = 'left';
        Page.tell('web_button', 1, 1);
      }
    },
    touchUp: function(e, cancelled) {
      var t = Page.touch;
      if (!t || t.id !== e.pointerId) return;
      if (t.timer !== null) clearTimeout(t.timer);
      if (t.state === 'pending' && !cancelled) {
        Page.tell('web_button', 1, 1);
        Page.tell('web_button', 1, 0);
      } else if (t.state === 'left') {
        Page.tell('web_button', 1, 0);
      } else if (t.state === 'right') {
        Page.tell('web_button', 2, 0);
      }
      Page.touch = null;
    },

    keyEvent: function(e) {
      if (ABORT) return;
      var sp = stackSave();
      var taken = Page.tell('web_key', allocateUTF8OnStack(e.key || ''),
                                     allocateUTF8OnStack(e.code || ''), e.shiftKey ? 1 : 0,
                                     e.ctrlKey ? 1 : 0, e.altKey ? 1 : 0, e.metaKey ? 1 : 0);
      stackRestore(sp);
      if (taken || e.key === 'Alt') e.preventDefault();
    },

    listen: function() {
      var canvas = Page.canvas;
      canvas.addEventListener('pointerdown', function(e) {
        e.preventDefault();
        canvas.focus();
        if (e.pointerType === 'touch') {
          Page.touchDown(e);
        } else {
          canvas.setPointerCapture(e.pointerId);
          Page.mouseEvent(e);
        }
      });
      canvas.addEventListener('pointermove', function(e) {
        if (e.pointerType === 'touch') Page.touchMove(e); else Page.mouseEvent(e);
      });
      canvas.addEventListener('pointerup', function(e) {
        if (e.pointerType === 'touch') Page.touchUp(e, false); else Page.mouseEvent(e);
      });
      canvas.addEventListener('pointercancel', function(e) {
        if (e.pointerType === 'touch') Page.touchUp(e, true); else Page.mouseEvent(e);
      });
      canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      canvas.addEventListener('auxclick', function(e) { e.preventDefault(); });
      window.addEventListener('keydown', Page.keyEvent);
      window.addEventListener('keyup', function(e) { Page.tell('web_alt', e.altKey ? 1 : 0); });
      window.addEventListener('blur', function() {
        Page.mouseButtons = 0;
        Page.tell('web_release_all');
      });
      canvas.addEventListener('contextlost', function() { Page.tell('web_canvas_lost'); });
      canvas.addEventListener('contextrestored', function() { Page.tell('web_canvas_lost'); });
      // Closing or reloading the page is the quit request, carried out before the page goes:
      // the program is woken at once and saves synchronously on its own stack.
      var leave = function() {
        if (Page.leaving || ABORT) return;
        Page.leaving = true;
        try {
          Page.tell('web_quit_request');
          Page.wakeNow();
        } catch (e) {
          if (!(e instanceof ExitStatus)) throw e;
        }
      };
      window.addEventListener('pagehide', leave);
      window.addEventListener('beforeunload', leave);
    },

    // Files are kept in the page's synchronous storage, one entry a file, so a file is kept
    // the moment it is closed or renamed, and the page may go at any time after.
    relative: function(path) {
      var full = PATH_FS.resolve(path);
      var head = Page.folder + '/';
      return full.indexOf(head) === 0 ? full.slice(head.length) : null;
    },
    encode: function(bytes) {
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      return btoa(text);
    },
    decode: function(text) {
      var binary = atob(text);
      var bytes = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
      return bytes;
    },
    // Stores the file at `path` under the name `name`; a full or missing store is a full disk.
    store: function(name, path) {
      if (!Page.storage) throw new FS.ErrnoError({{{ cDefine('ENOSPC') }}});
      try {
        Page.storage.setItem(Page.keyPrefix + name, Page.encode(FS.readFile(path)));
      } catch (e) {
        throw new FS.ErrnoError({{{ cDefine('ENOSPC') }}});
      }
    },
    forget: function(name) {
      try {
        if (Page.storage) Page.storage.removeItem(Page.keyPrefix + name);
      } catch (e) {
      }
    },
    isFile: function(path) {
      try {
        return FS.isFile(FS.stat(path).mode);
      } catch (e) {
        return false;
      }
    },

    loadKept: function() {
      var storage = Page.storage;
      for (var i = 0; i < storage.length; ++i) {
        var key = storage.key(i);
        if (key.indexOf(Page.keyPrefix) !== 0) continue;
        var name = key.slice(Page.keyPrefix.length);
        var path = PATH_FS.resolve(Page.folder, name);
        if (Page.relative(path) !== name) continue;
        try {
          FS.mkdirTree(PATH.dirname(path));
          FS.writeFile(path, Page.decode(storage.getItem(key)));
        } catch (e) {
          err('cerebrix: cannot restore ' + name);
        }
      }
    },

    keepWrittenFiles: function() {
      var close = FS.close, rename = FS.rename, unlink = FS.unlink;
      FS.close = function(stream) {
        var path = stream.path;
        var written = (stream.flags & {{{ cDefine('O_ACCMODE') }}}) !== {{{ cDefine('O_RDONLY') }}};
        close(stream);
        if (!written || !path) return;
        var name = Page.relative(path);
        if (name !== null && Page.isFile(path)) Page.store(name, path);
      };
      FS.rename = function(oldPath, newPath) {
        var from = Page.relative(oldPath), to = Page.relative(newPath);
        var previous = null;
        if (to !== null && Page.isFile(oldPath)) {
          try {
            previous = Page.storage ? Page.storage.getItem(Page.keyPrefix + to) : null;
          } catch (e) {
          }
          Page.store(to, oldPath);
        }
        try {
          rename(oldPath, newPath);
        } catch (e) {
          if (to !== null) {
            if (previous !== null) Page.storage.setItem(Page.keyPrefix + to, previous);
            else Page.forget(to);
          }
          throw e;
        }
        if (from !== null && from !== to) Page.forget(from);
      };
      FS.unlink = function(path) {
        var name = Page.relative(path);
        unlink(path);
        if (name !== null) Page.forget(name);
      };
    },
  },

  web_wake_on_input__deps: ['$Page'],
  web_wake_on_input: function(wake) {
    Page.wakeOnInput = wake !== 0;
  },

  web_sleep__deps: ['$Page', '$Asyncify'],
  web_sleep: function(ms) {
    Asyncify.handleSleep(function(wakeUp) {
      Page.wake = wakeUp;
      Page.timer = setTimeout(Page.wakeNow, ms);
    });
  },

  web_open_canvas__deps: ['$Page'],
  web_open_canvas: function(width, height) {
    if (!Page.canvas) {
      Page.canvas = Module['canvas'];
      Page.listen();
    }
    var canvas = Page.canvas;
    canvas.width = width;
    canvas.height = height;
    Page.width = width;
    Page.height = height;
    Page.context = canvas.getContext('2d', {alpha: false});
    Page.image = null;
    canvas.hidden = false;
    if (Module['onModeOpened']) Module['onModeOpened'](width, height);
  },

  web_close_canvas__deps: ['$Page'],
  web_close_canvas: function() {
    Page.width = Page.height = 0;
    Page.image = null;
    if (Page.canvas) Page.canvas.hidden = true;
  },

  web_put_rect__deps: ['$Page'],
  web_put_rect: function(pixels, width, height, x, y, w, h) {
    var image = Page.image;
    // The image reads the backend's buffer in place; memory growth replaces the buffer.
    if (!image || image.width !== width || image.height !== height ||
        image.data.buffer !== HEAPU8.buffer || image.data.byteOffset !== pixels) {
      var view = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
      image = Page.image = new ImageData(view, width, height);
    }
    Page.context.putImageData(image, 0, 0, x, y, w, h);
  },

  web_set_icon: function(rgba, size) {
    var canvas = document.createElement('canvas');
    canvas.width = canvas.height = size;
    var pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + size * size * 4));
    canvas.getContext('2d').putImageData(new ImageData(pixels, size, size), 0, 0);
    var link = document.querySelector('link[rel="icon"]') || document.createElement('link');
    link.rel = 'icon';
    link.href = canvas.toDataURL('image/png');
    document.head.appendChild(link);
  },

  web_start_storage__deps: ['$Page', '$FS'],
  web_start_storage: function(folderPtr) {
    Page.folder = PATH_FS.resolve(UTF8ToString(folderPtr));
    FS.mkdirTree(Page.folder);
    FS.chdir(Page.folder);
    try {
      // Reading it throws where the browser keeps nothing for this page.
      var storage = window.localStorage;
      storage.getItem(Page.keyPrefix);
      Page.storage = storage;
    } catch (e) {
      Page.storage = null;
    }
    if (Page.storage) Page.loadKept();
    Page.keepWrittenFiles();
    return Page.storage ? 1 : 0;
  },

  web_set_language: function(russian) {
    if (Module['onLanguage']) Module['onLanguage'](russian ? 'ru' : 'en');
  },

  web_query_value: function(namePtr) {
    var value = new URLSearchParams(location.search).get(UTF8ToString(namePtr));
    return value === null ? 0 : allocateUTF8(value);
  },
};

mergeInto(LibraryManager.library, LibraryCerebrixPage);
