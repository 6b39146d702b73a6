// The app's log on the browser's console: warnings and errors always, the rest when the page asks.
#pragma once

namespace engine::web {

// From now on the log goes to the console through the page: errors as errors, warnings as
// warnings, other lines only with ?log in the page's address. Ad set-up warnings count as other
// lines, since ads are off in the browser.
void LogToConsole();

}  // namespace engine::web
