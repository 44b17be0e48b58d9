#pragma once
#include <string>

// The texts of a two-button native alert.
struct AlertData {
    std::string title;
    std::string message;
    std::string btnYes;
    std::string btnNo;
};
