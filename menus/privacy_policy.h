// The privacy policy the app shows itself, in the voice language.
#pragma once
#include <string>

namespace menus {

// The page's title and words for a voice language (`noBahasa`): English for 2, else Indonesian.
std::string PrivacyTitle(int noBahasa);
std::string PrivacyBody(int noBahasa);
// The caption of the button that opens the policy, and of the one that leads on to the web page.
std::string PrivacyButtonCaption(int noBahasa);
std::string PrivacyWebCaption(int noBahasa);

// Where the app runs, which decides how a parent deletes its data.
enum class Host { Desktop, Phone, Browser };
Host WhereItRuns();
// The page's last lines: on a computer the data folder, in a browser the site's data, on a phone
// the app's data in the phone's settings.
std::string DeletionAdvice(int noBahasa, Host host);

}  // namespace menus
