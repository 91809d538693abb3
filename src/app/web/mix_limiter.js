// The page's limit on the sound: Emscripten's OpenAL mixes every sound of the game into one gain node
// of the page's Web Audio graph, and nothing stands between it and the speakers. A compressor set up
// as a limiter goes in between, so that a burst of sounds is turned down for its moment instead of
// clipping, as OpenAL Soft's output limiter does on the desktop (platform/audio/openal_backend.cpp).
(function () {
  'use strict';

  function limitTheMix() {
    var context = typeof AL !== 'undefined' ? AL.currentCtx : null;
    if (!context || context.hillhopLimiter) return;
    var graph = context.audioCtx;
    var limiter = graph.createDynamicsCompressor();
    // Untouched below 3 dB under full scale; above it, held there within a few milliseconds. (The
    // node lifts the whole mix by its own make-up gain, about 1.7 dB here, and a peak of 20 dB over
    // full scale still comes out under it.)
    limiter.threshold.value = -3;
    limiter.knee.value = 0;
    limiter.ratio.value = 20;
    limiter.attack.value = 0.003;
    limiter.release.value = 0.25;
    context.gain.disconnect();
    context.gain.connect(limiter);
    limiter.connect(graph.destination);
    context.hillhopLimiter = limiter;
  }

  // The game opens its sound device as it starts, before the page's first frame.
  Module.postRun = [].concat(Module.postRun || []);
  Module.postRun.push(limitTheMix);
})();
