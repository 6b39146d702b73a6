// The app offline: every file of one build kept in a cache named by the build's content hash and
// answered from there first. A new build's worker fills its own cache completely before it may take
// over, so a page never mixes the files of two builds; once it is active the older caches go.
// web.sh (tools/web/service_worker.py) fills in the build and its files.
const BUILD = "@BUILD@";
const FILES = @FILES@;
const CACHE = "abjad-" + BUILD;

self.addEventListener("install", (event) => {
  // Past the browser's own cache: the files must all be this build's.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })))));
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
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
