// The other party of a session: an Ombrix with a motor of its own. It takes orders from standard input, a
// verb and a percent-encoded argument a line, and answers each with "=" and a percent-encoded text.

#include "platform/qt/convert.h"
#include "setup_tool/factory/web/web_query.h"
#include "tests/setup_tool/factory/remote/remote_fixture.h"

#include <poll.h>
#include <unistd.h>

#include <iostream>

namespace zenthra {
namespace {

class Party : public CRemoteFixture {
protected:
    CText Obey(const CText& verb, const CText& argument)
    {
        if (verb == "start")
            Start(argument);
        else if (verb == "join")
            Join("bob", ToQString(argument));
        else if (verb == "type")
            TypeCommand(ToQString(argument));
        else if (verb == "chat")
            Chat(argument);
        else if (verb == "pane")
            return Pane(ToQString(argument));
        else if (verb == "value")
            return CText(Rig().Value(argument.Str()));
        else if (verb == "position")
            return CText(Rig().State().position);
        else
            ADD_FAILURE() << verb.Str();
        return {};
    }

    /// Orders come one at a time, so none hides in the stream's buffer.
    static bool NextOrder(std::string& line)
    {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
        return Eventually([&] { return poll(&input, 1, 0) > 0; }, std::chrono::minutes(4)) &&
               std::getline(std::cin, line);
    }
};

TEST_F(Party, ObeysUntilItsInputEnds)
{
    for (std::string line; NextOrder(line);) {
        CText order = line;
        const CText verb = order.SplitAt(' ');
        const CText answer = Obey(verb, QByteArray::fromPercentEncoding(order.CStr()).toStdString());
        std::cout << '=' << PercentEncode(answer).Str() << std::endl;
    }
}

} // namespace
} // namespace zenthra
