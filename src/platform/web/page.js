// The page around the game: its words, the picture's size, full screen and the offline copy.
// ?adapter=vga|ega chooses the display card, ?args=... the original switches (-800, -old).
'use strict';

var WORDS = {
  en: {
    help: 'Find the picture: the numbers give the runs of black cells in each row and column; ' +
          'left click marks a cell black, right click white (on a touch screen: tap, or press and hold).',
    fullScreen: 'Full screen',
    fullScreenTitle: 'Full screen (Alt+Enter)',
    hint: 'The picture is smaller than its own size here: full screen and landscape show it larger.',
    ended: 'The game has ended.',
    endedStatus: 'The game has ended (status %s).',
    stopped: 'The game has stopped on an error.',
    again: 'Start again',
    updateReady: 'A new version is ready: it starts the next time the page is opened.',
    updateWaiting: 'A new version is waiting until the game is closed in its other tabs.',
  },
  ru: {
    help: 'Найдите картинку: числа дают отрезки чёрных клеток в каждой строке и столбце; ' +
          'левая кнопка мыши красит клетку чёрным, правая белым (на сенсорном экране: касание или долгое нажатие).',
    fullScreen: 'Во весь экран',
    fullScreenTitle: 'Во весь экран (Alt+Enter)',
    hint: 'Здесь картинка меньше своего размера: во весь экран и в альбомной ориентации она крупнее.',
    ended: 'Игра окончена.',
    endedStatus: 'Игра окончена (код %s).',
    stopped: 'Игра остановлена из-за ошибки.',
    again: 'Начать заново',
    updateReady: 'Готова новая версия: она запустится при следующем открытии страницы.',
    updateWaiting: 'Новая версия ждёт, пока игра не будет закрыта в других вкладках.',
  },
};

// The browser's language until the game says its own: the game's first start follows it too.
var language = /^ru\b/i.test(navigator.language || '') ? 'ru' : 'en';
// Each shown message is kept as its key, so that it can be said again in another language.
var endedWords = null, endedStatus = 0, updateWords = null;

function say(key) {
  return WORDS[language][key];
}

function byId(id) {
  return document.getElementById(id);
}

function showWords() {
  document.documentElement.lang = language;
  Array.prototype.forEach.call(document.querySelectorAll('[data-words]'), function(e) {
    e.textContent = say(e.dataset.words);
  });
  byId('full-screen').title = byId('corner').title = say('fullScreenTitle');
  byId('corner').setAttribute('aria-label', say('fullScreen'));
  if (endedWords) byId('ended-text').textContent = say(endedWords).replace('%s', endedStatus);
  byId('update').hidden = !updateWords;
  if (updateWords) byId('update').textContent = say(updateWords);
  layout();
}

// ---- Size ----

// A whole multiple may leave this share of the picture past the page's edge: a 1080-line
// screen's browser window is a few lines short of twice 480, and the edge rows are border.
var SPILL = 1 / 200;

// Where the picture is a fraction anyway, the header folds away only for this much more size.
var FOLD_GAIN = 1.25;
// Page pixels the folded header's button takes from the left edge.
var CORNER_ROOM = 40;

function stage() {
  return byId('stage');
}

function fullScreenElement() {
  return document.fullscreenElement || document.webkitFullscreenElement || null;
}

// The largest whole number of device pixels a picture pixel may take in a w x h box.
function wholeMultiple(w, h, pictureW, pictureH, ratio) {
  return Math.floor(Math.min(w * ratio / pictureW, h * ratio / pictureH) / (1 - SPILL) + 1e-9);
}

// The picture is 4:3 at the mode's width. Whole multiples of it in device pixels keep every
// pixel the same size; the header folds away where that gives a larger multiple. Where not
// even one page pixel a pixel fits, the picture takes the largest fraction and the page
// suggests full screen and landscape, unless the header took much of the height.
function layout() {
  var canvas = byId('screen');
  if (canvas.hidden || !canvas.width) return;
  var body = document.body, header = document.querySelector('header');
  var ratio = window.devicePixelRatio || 1;
  var pictureW = canvas.width, pictureH = canvas.width * 3 / 4;
  var viewW = document.documentElement.clientWidth, viewH = document.documentElement.clientHeight;
  var full = fullScreenElement() === stage();
  var hint = byId('hint');
  body.classList.remove('folded');
  hint.hidden = true;
  var scale, folded = false;
  if (full) {
    var fullW = stage().clientWidth, fullH = stage().clientHeight;
    var k = wholeMultiple(fullW, fullH, pictureW, pictureH, ratio);
    scale = k >= ratio ? k / ratio : Math.min(fullW / pictureW, fullH / pictureH);
  } else {
    var open = wholeMultiple(viewW, viewH - header.offsetHeight, pictureW, pictureH, ratio);
    var whole = wholeMultiple(viewW, viewH, pictureW, pictureH, ratio);
    if (open >= ratio && open >= whole) {
      scale = open / ratio;
    } else if (whole >= ratio) {
      scale = whole / ratio;
      folded = true;
    } else {
      hint.hidden = false;
      var roomH = Math.max(viewH - header.offsetHeight, 1);
      scale = Math.min(viewW / pictureW, roomH / pictureH);
      // A phone held sideways has little height: the picture takes it all, with no hint.
      var alone = Math.min(viewW / pictureW, viewH / pictureH);
      if (alone >= scale * FOLD_GAIN) {
        hint.hidden = true;
        scale = alone;
        folded = true;
      }
    }
  }
  body.classList.toggle('folded', folded);
  var box = stage();
  var boxW = box.clientWidth, boxH = box.clientHeight;
  var cssW = pictureW * scale, cssH = pictureH * scale;
  // Whole device pixels from the box's corner keep a whole multiple crisp.
  var left = Math.round((boxW - cssW) / 2 * ratio) / ratio;
  var top = Math.round((boxH - cssH) / 2 * ratio) / ratio;
  canvas.style.width = cssW + 'px';
  canvas.style.height = cssH + 'px';
  canvas.style.left = left + 'px';
  canvas.style.top = top + 'px';
  // The corner button stays where there is margin enough not to cover the picture.
  byId('corner').hidden = !folded || !fullScreenAllowed() || left < CORNER_ROOM;
}

// ---- Full screen ----

function fullScreenAllowed() {
  return !!(document.fullscreenEnabled || document.webkitFullscreenEnabled);
}

function toggleFullScreen() {
  if (fullScreenElement()) {
    (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    return;
  }
  var box = stage();
  var request = box.requestFullscreen || box.webkitRequestFullscreen;
  if (!request) return;
  var asked = request.call(box, {navigationUI: 'hide'});
  // On a phone the landscape picture is larger; a browser that cannot turn refuses, and stays.
  var turn = function() {
    if (screen.orientation && screen.orientation.lock) {
      screen.orientation.lock('landscape').catch(function() {});
    }
  };
  if (asked && asked.then) asked.then(turn, function() {});
  else turn();
  byId('screen').focus();
}

// Alt+Enter is the window's full screen key: here it is the page's, never the game's.
window.addEventListener('keydown', function(e) {
  if (e.key !== 'Enter' || !e.altKey || e.ctrlKey || e.metaKey) return;
  e.preventDefault();
  e.stopImmediatePropagation();
  if (!e.repeat) toggleFullScreen();
}, true);

// ---- The offline copy ----

// A new build's worker waits while the game runs in another tab; this page asks it to take
// over whenever it may be alone, and says what it is waiting for.
function watchUpdates(registration) {
  var sawController = !!navigator.serviceWorker.controller;
  var retry = null;
  var askWaiting = function() {
    if (registration.waiting) registration.waiting.postMessage('take-over-if-alone');
  };
  var found = function(worker) {
    worker.addEventListener('statechange', function() {
      if (worker.state === 'installed' && navigator.serviceWorker.controller) askWaiting();
    });
  };
  if (registration.installing) found(registration.installing);
  registration.addEventListener('updatefound', function() { found(registration.installing); });
  askWaiting();
  navigator.serviceWorker.addEventListener('message', function(e) {
    if (e.data !== 'waiting' || updateWords === 'updateReady') return;
    updateWords = 'updateWaiting';
    showWords();
    if (retry === null) retry = setInterval(askWaiting, 10000);
  });
  document.addEventListener('visibilitychange', function() {
    if (!document.hidden) askWaiting();
  });
  navigator.serviceWorker.addEventListener('controllerchange', function() {
    if (retry !== null) clearInterval(retry);
    retry = null;
    // The first visit's worker taking this page over is no news.
    if (sawController) {
      updateWords = 'updateReady';
      showWords();
    }
    sawController = true;
  });
  registration.update().catch(function() {});
}

if ('serviceWorker' in navigator) {
  window.addEventListener('load', function() {
    navigator.serviceWorker.register('service-worker.js').then(watchUpdates, function(e) {
      console.warn('cerebrix: no offline copy: ' + e);
    });
  });
}

// ---- The game ----

function showEnded(key, status) {
  endedWords = key;
  endedStatus = status;
  byId('screen').hidden = true;
  byId('ended').hidden = false;
  showWords();
}

var query = new URLSearchParams(location.search);
var Module = {
  canvas: byId('screen'),
  arguments: (query.get('args') || '').split(/\s+/).filter(Boolean),
  // The program's environment: LANG is the browser's language, as a locale name.
  preRun: [function() {
    if (typeof ENV === 'object') ENV.LANG = (navigator.language || 'C').replace('-', '_') + '.UTF-8';
  }],
  onModeOpened: layout,
  onLanguage: function(spoken) {
    if (spoken === language) return;
    language = spoken;
    showWords();
  },
  onExit: function(status) {
    showEnded(status === 0 ? 'ended' : 'endedStatus', status);
  },
  onAbort: function() { showEnded('stopped', 0); },
};

byId('full-screen').addEventListener('click', toggleFullScreen);
byId('corner').addEventListener('click', toggleFullScreen);
byId('again').addEventListener('click', function() { location.reload(); });
byId('full-screen').hidden = !fullScreenAllowed();
window.addEventListener('resize', layout);
document.addEventListener('fullscreenchange', layout);
document.addEventListener('webkitfullscreenchange', layout);
showWords();
