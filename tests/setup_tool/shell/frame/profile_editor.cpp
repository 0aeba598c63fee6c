// Another Ombrix, as far as its application settings go, which the tests start and steer: each line of its
// input is "load", "log N", "motors N" or "save", and it answers each with "ok" or "failed".

#include "setup_tool/shell/settings.h"

#include <iostream>
#include <string>

int main()
{
    zenthra::CAppSettings settings;
    for (std::string line; std::getline(std::cin, line);) {
        const std::string value = line.substr(line.find(' ') + 1);
        bool done = true;
        if (line == "load")
            settings.Load();
        else if (line == "save")
            settings.Save();
        else if (line.starts_with("log "))
            settings.m_nLogFile = std::stoi(value);
        else if (line.starts_with("motors "))
            settings.m_nMaxMotorNumber = std::stoi(value);
        else
            done = false;
        std::cout << (done ? "ok" : "failed") << std::endl;
    }
}
