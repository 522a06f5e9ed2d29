"""Clips: each tune of an ABC score is played by FluidSynth and finished by SoX."""

import hashlib
import os
import re
import string
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
SAMPLE_RATE = "32000"
DEFAULT_PEAK = "-6"
TRIM_SILENT_END = ["reverse", "silence", "1", "0.005", "0.3%", "fade", "0.02", "reverse"]
# The sound output may stop a clip that plays once a little before its last samples have sounded (up to a tenth of a
# second, which is all of a click), so what it cuts off is silence.
SILENT_TAIL = ["pad", "0", "0.2"]
RECIPE = Path(__file__).read_bytes()


class RenderError(Exception):
    pass


def read(source):
    """Clip name -> (place, ABC tune). A score with a CSV file of its name is played once for each row of it."""
    tunes, owners = {}, {}
    for path in source.files("content/sound", "*.abc"):
        for place, score in _variants(source, path):
            for tune in re.split(r"^(?=X:)", score, flags=re.MULTILINE)[1:]:
                name = _field(tune, "T:")
                if not name:
                    source.refuse(place, "a tune needs a T: line with its clip's name")
                elif source.claim(owners, name, place, "clip"):
                    tunes[name] = (place, tune.strip() + "\n")
    return tunes


def render(source, tunes, cache):
    """Output path -> WAV bytes. Only tunes that the cache folder lacks are played."""
    cache.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = {name: pool.submit(_clip, tune, cache) for name, (_, tune) in tunes.items()}
    files = {}
    for name, job in jobs.items():
        try:
            files[f"Sound/{name}.wav"] = job.result()
        except RenderError as error:
            source.refuse(tunes[name][0], f"{name}: {error}")
    return files


def _variants(source, path):
    score = path.read_text(encoding="utf-8")
    if not path.with_suffix(".csv").exists():
        yield source.place(path), score
        return
    rows = source.rows(path.with_suffix(".csv"))
    for place, cells in rows[1:]:
        try:
            yield place, string.Template(score).substitute(dict(zip(rows[0][1], cells, strict=True)))
        except (KeyError, ValueError) as error:
            source.refuse(place, f"the row does not fit {path.name}: {error}")


def _field(tune, prefix):
    match = re.search(rf"^{prefix}\s*(\S+)", tune, flags=re.MULTILINE)
    return match and match[1]


def _clip(tune, cache):
    cached = cache / f"{hashlib.sha256(RECIPE + tune.encode()).hexdigest()}.wav"
    if not cached.exists():
        # Made aside and then renamed, since several builds may share the cache.
        with tempfile.TemporaryDirectory(dir=cache) as folder:
            _play(tune, Path(folder)).replace(cached)
    return cached.read_bytes()


def _play(tune, folder):
    def run(*command):
        result = subprocess.run(command, cwd=folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0 or re.search("^Error|fluidsynth: error", result.stdout, flags=re.MULTILINE):
            raise RenderError(f"{command[0]}: {' '.join(result.stdout.split())}")

    (folder / "tune.abc").write_text(tune, encoding="utf-8")
    run("abc2midi", "tune.abc", "-o", "tune.mid")
    # Unpacking the whole sound font would take far longer than playing a cue.
    synthesiser = ["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", SAMPLE_RATE, "-O", "float"]
    run(*synthesiser, "-F", "played.wav", SOUND_FONT, "tune.mid")

    peak = ["norm", _field(tune, "%peak") or DEFAULT_PEAK]
    finish = ["channels", "1", *peak]
    if length := _field(tune, "%loop"):
        # What still rings after the last bar is laid over the first, so the loop has no seam.
        run("sox", "played.wav", "body.wav", "trim", "0", length)
        run("sox", "played.wav", "tail.wav", "trim", length, length)
        run("sox", "-D", "-m", "body.wav", "tail.wav", "-b", "16", "clip.wav", *finish)
    else:
        # The fade can take the loudest point of a tick that is over in a few hundredths of a second: peak it again.
        run("sox", "-D", "played.wav", "-b", "16", "clip.wav", *finish, *TRIM_SILENT_END, *peak, *SILENT_TAIL)
    return folder / "clip.wav"
