#pragma once

// Which addresses an editor's LaunchURL may hand to the system: absolute web addresses only, http:// or https://
// (the scheme in any case) followed by a host, without blanks, control characters or double quotes. The system
// opens anything else it can name (programs, documents, shares), and a quote could end the address inside a
// handler's command line. Every back end asks this one rule, so a link behaves alike on each platform.
bool IsOpenableWebAddress(const char* url);
