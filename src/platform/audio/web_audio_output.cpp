/*
 * Plays a source through a script processor node kept in Module.carromAudio. Opening creates the
 * context and node and yields the rate; starting hands the node this object's address; each audio
 * event then comes back through carrom_audio_pull into pull(), which renders into a heap buffer.
 * The page holds only the bare address, so the destructor stops the node first.
 */
#include "platform/audio/web_audio_output.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>

// clang-format off
EM_JS(int, carrom_audio_open, (int frames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const ctx = new Context();
    const node = ctx.createScriptProcessor(frames, 0, 1);
    Module.carromAudio = {ctx: ctx, node: node, output: 0, buffer: 0, frames: frames, pulls: 0};
    const resume = () => { if (ctx.state !== "running") ctx.resume(); };
    for (const ev of ["pointerdown", "touchstart", "keydown"]) document.addEventListener(ev, resume, true);
    return ctx.sampleRate | 0;
});

// The buffer is allocated on the first start and reused by later ones. HEAPF32 is indexed in
// floats, hence the byte address shifted by 2, and it is looked up after the pull, so a heap that
// grew meanwhile is read through its new view.
EM_JS(void, carrom_audio_start, (void* output), {
    const a = Module.carromAudio;
    a.output = output;
    a.buffer = a.buffer || _malloc(4 * a.frames);
    a.node.onaudioprocess = (e) => {
        const out = e.outputBuffer.getChannelData(0);
        if (!a.output) { out.fill(0); return; }
        Module._carrom_audio_pull(a.output, a.buffer, out.length);
        a.pulls += 1;
        out.set(HEAPF32.subarray(a.buffer >> 2, (a.buffer >> 2) + out.length));
    };
    a.node.connect(a.ctx.destination);
});

EM_JS(void, carrom_audio_stop, (), {
    const a = Module.carromAudio;
    if (!a) return;
    a.output = 0;
    a.node.onaudioprocess = null;
    a.node.disconnect();
});

EM_JS(double, carrom_audio_latency, (), {
    const a = Module.carromAudio;
    return a ? (a.ctx.baseLatency || 0) + (a.ctx.outputLatency || 0) : 0;
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void carrom_audio_pull(void* output, float* out, int frames) {
    static_cast<audio::WebAudioOutput*>(output)->pull(out, frames);
}

namespace audio {

std::unique_ptr<WebAudioOutput> WebAudioOutput::open(int frames, std::string* error) {
    const int rate = carrom_audio_open(frames);
    if (rate <= 0) {
        if (error) *error = "the page has no Web Audio";
        return nullptr;
    }
    return std::unique_ptr<WebAudioOutput>(new WebAudioOutput(rate, frames));
}

WebAudioOutput::~WebAudioOutput() {
    stop();
}

bool WebAudioOutput::start(AudioSource& source) {
    _source = &source;
    carrom_audio_start(this);
    // True means the node is connected; the context may still be waiting for a gesture.
    return true;
}

void WebAudioOutput::stop() {
    carrom_audio_stop();
    _source = nullptr;
}

double WebAudioOutput::latency() const {
    // For example, 2048 frames at 48000 a second add about 0.043 s.
    return double(_frames) / _rate + carrom_audio_latency();
}

void WebAudioOutput::pull(float* out, int frames) {
    if (_source)
        _source->render(out, frames);
    else
        std::fill(out, out + frames, 0.0f);
}

}  // namespace audio
