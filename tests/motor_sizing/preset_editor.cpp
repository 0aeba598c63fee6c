// A second Parvex, as far as its presets go, which the tests start and steer: each line of its input is
// "load", "add NAME", "remove NAME" or "save", and it answers each with "ok" or "failed".

#include "motor_sizing/model/actuator_list.h"

#include <iostream>
#include <string>

int main()
{
    zenthra::CActuatorList list;
    for (std::string line; std::getline(std::cin, line);) {
        const std::string name = line.substr(line.find(' ') + 1);
        bool done = true;
        if (line == "load") {
            done = list.Load();
        } else if (line == "save") {
            done = list.Save();
        } else if (line.starts_with("add ")) {
            list.Add(zenthra::CActuatorRecord({.actuatorName = name}));
        } else if (line.starts_with("remove ")) {
            const std::optional<int> position = list.Find(name);
            done = position.has_value();
            if (done)
                list.Remove(*position);
        } else {
            done = false;
        }
        std::cout << (done ? "ok" : "failed") << std::endl;
    }
}
