"""Cached, parallel units of work, and the output tree that they fill."""
import hashlib
import json
import multiprocessing
import os
import pickle
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
EDITION = "teResEn"
# The folders with pictures of their own, each on the folder whose pictures it takes where it draws none itself. Some
# editions mirror the other half of a panel than the rest, and some join the ends of a bar that the rest leave outside.
PICTURE_SETS = {"moRes": EDITION, "suRes": "moRes"}
# What those folders share as whole directories with the main one: all but the pictures.
SHARED_DIRECTORIES = ("data", "sound")
# The editions that read the folder of another.
SHARED_FOLDERS = {"teRes": EDITION, "teResFan": EDITION, "teResRb": EDITION, "viRes": EDITION,
                  "moResFan": "moRes", "neRes": "moRes", "puRes": "moRes", "roRes": "moRes"}


class BakeError(Exception):
    """A fault in the sources; its text is the one line that the user sees."""


class Job:
    """Calls `function(*args)` unless the cache already holds the result.

    The result is taken to depend only on the source file of `function`, on `args` and on `inputs`: a Path among
    these counts by its content, anything else by its repr. `function` must be a module-level function. A job that
    writes files returns {path below the asset root: bytes}; a str in place of the bytes makes a symbolic link.
    """

    def __init__(self, name, function, *args, inputs=()):
        self.name, self.function, self.args = name, function, args
        own_source = Path(sys.modules[function.__module__].__file__)
        self.key = fingerprint([name, function.__name__, own_source, args, list(inputs)])


def fingerprint(value):
    if isinstance(value, Path):
        data = value.name.encode() + value.read_bytes()
    elif isinstance(value, (list, tuple)):
        data = " ".join(map(fingerprint, value)).encode()
    elif isinstance(value, bytes):
        data = value
    else:
        data = repr(value).encode()
    return hashlib.sha256(data).hexdigest()[:32]


def write_atomically(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    if isinstance(content, str):
        temporary.symlink_to(content)
    else:
        temporary.write_bytes(content)
    temporary.replace(path)


def _run(job, destination):
    write_atomically(destination, pickle.dumps(job.function(*job.args)))


class Cache:
    """Job results by key. Entries never change once written, so several checkouts can share one directory."""

    def __init__(self, directory, workers):
        self.directory, self.workers = directory, workers
        self.jobs_run = []

    def fill(self, jobs):
        due = [job for job in jobs if not (self.directory / job.key).exists()]
        if not due:
            return
        with ProcessPoolExecutor(min(self.workers, len(due)), multiprocessing.get_context("fork")) as pool:
            for future in [pool.submit(_run, job, self.directory / job.key) for job in due]:
                future.result()
        self.jobs_run += [job.name for job in due]

    def result(self, job):
        return pickle.loads((self.directory / job.key).read_bytes())


def install(jobs, cache, root):
    """Brings `root` to hold the jobs' files, touching only those that changed and removing those no job makes."""
    manifest = root / ".manifest.json"
    before = json.loads(manifest.read_text()) if manifest.exists() else {}
    after = {job.key: before[job.key] for job in jobs
             if job.key in before and all(os.path.lexists(root / path) for path in before[job.key])}
    due = [job for job in jobs if job.key not in after]
    cache.fill(due)
    results = {job.key: cache.result(job) for job in due}
    after.update({key: sorted(files) for key, files in results.items()})

    makers = {}
    for job in jobs:
        for path in after[job.key]:
            if makers.setdefault(path, job) is not job:
                raise BakeError(f"{path} is made by both {makers[path].name} and {job.name}")
    if not due and after == before:
        return
    # Should we be stopped half-way, the files in flux must count as out of date.
    in_flux = sorted({path for key, paths in before.items() if key not in after or key in results for path in paths})
    settled = {key: paths for key, paths in after.items() if key not in results}
    write_atomically(manifest, json.dumps({**settled, "": in_flux}).encode())
    for path in in_flux:
        if path not in makers:
            (root / path).unlink(missing_ok=True)
    for files in results.values():
        for path, content in files.items():
            write_atomically(root / path, content)
    write_atomically(manifest, json.dumps(after, indent=1, sort_keys=True).encode())
