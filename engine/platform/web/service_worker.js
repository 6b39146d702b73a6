// The app offline: every file of one build kept in a cache named by the build's content hash and
// answered from there first. A new build's worker fills its own cache completely before it may take
// over, so a page never mixes the files of two builds; once it is active the older caches go.
// web.sh (tools/web/service_worker.py) fills in the build and its files with their hashes.
const BUILD = "@BUILD@";
const FILES = @FILES@;
const CACHE = "abjad-" + BUILD;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, "0")).join("");
}

// One file of this build: the copy the page already downloaded when the browser kept it, so a first
// visit fetches nothing twice; a copy of another build (its hash differs) is fetched again.
async function fetchOfThisBuild(file) {
  for (const mode of ["force-cache", "reload"]) {
    const response = await fetch(new Request(file, { cache: mode }));
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    const body = await response.clone().arrayBuffer();
    if (hex(await crypto.subtle.digest("SHA-256", body)) === FILES[file]) return response;
  }
  throw new Error(`${file} is not the file of build ${BUILD}`);
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    Promise.all(Object.keys(FILES).map((file) => fetchOfThisBuild(file).then((response) => cache.put(file, response))))));
});

// The page asks for it only while its start button shows, so no game is cut short.
self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("abjad-") && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  // The page is kept as the folder it is visited at, whichever of its two addresses is asked for.
  const key = url.pathname.endsWith("/index.html") ? new URL("./", url).href : event.request;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(key, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
