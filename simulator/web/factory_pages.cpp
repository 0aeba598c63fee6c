/*
 * Answers the pages that deal in serial numbers, motor registrations and K files, each with a
 * small function on the WebTables it is given. ServeFactoryPage picks the function by the
 * request's page name. What one page stores another gives back: RegisterPage feeds
 * FilesOfSerialPage, and UploadPage feeds FileNamesPage and AllFilesPage. Nothing here locks, so
 * the caller must keep other threads off the tables during a call.
 */
#include "simulator/web/web_pages.h"

#include <cstdlib>

namespace zenthra::sim {
namespace {

// Only reads, so two requests in a row get the same number until UpdateSerialPage stores another.
// It uses find because operator[] would add an unknown hardware type with the number 0.
std::string NextSerialPage(WebTables& tables, const WebRequest& request)
{
    const auto next = tables.nextSerial.find(request.Value("h"));
    if (next == tables.nextSerial.end())
        return "No Records Found\n";
    return "NextAvailableNo=" + std::to_string(next->second) + '\n';
}

std::string UpdateSerialPage(WebTables& tables, const WebRequest& request)
{
    // Adds the hardware type if it is new. A missing or non-numeric "next" stores 0, which is what
    // atoi gives for it.
    tables.nextSerial[request.Value("h")] = std::atoi(request.Value("next").c_str());
    return "No error\n";
}

std::string FilesOfSerialPage(WebTables& tables, const WebRequest& request)
{
    std::string page;
    for (const Registration& reset : tables.registrations) {
        // A serial registered twice yields two paragraphs, oldest first, because RegisterPage
        // appends and never replaces.
        if (reset.serial == request.Value("Serial"))
            page += "<P>HardwareType=" + reset.hardware + "\nParameterData=" + reset.text + "</P>\n";
    }
    return page.empty() ? "No Records Found\n" : page;
}

std::string AllFilesPage(WebTables& tables, const WebRequest&)
{
    std::string page;
    for (const StoredKFile& file : tables.files)
        page += "<p>FileName=" + file.name + "\tParameter=" + file.text + "</p>\n";
    return page;
}

std::string RegisterPage(WebTables& tables, const WebRequest& request)
{
    tables.registrations.push_back({.serial = request.Value("Serial"),
                                    .hardware = request.Value("H"),
                                    .software = request.Value("S"),
                                    .user = request.Value("UserID"),
                                    .text = request.Value("K"),
                                    .motorPassword = request.Value("MP"),
                                    .agentPassword = request.Value("AP"),
                                    .interfaceType = request.Value("IT")});
    return "No error\n";
}

std::string FileNamesPage(WebTables& tables, const WebRequest&)
{
    std::string page;
    for (const StoredKFile& file : tables.files)
        page += file.name + "<br>\n";
    return page;
}

std::string UploadPage(WebTables& tables, const WebRequest& request)
{
    tables.files.push_back({.name = request.Value("F"),
                            .hardware = request.Value("H"),
                            .software = request.Value("S"),
                            .memo = request.Value("M"),
                            .text = request.Value("K")});
    return "No error\n";
}

struct FactoryPage {
    std::string_view name;
    std::string (*serve)(WebTables&, const WebRequest&);
};

constexpr FactoryPage kFactoryPages[] = {
    {"maxserialNo1.lasso", NextSerialPage},   {"UpdateMaxserialNo.lasso", UpdateSerialPage},
    {"serialquery.lasso", FilesOfSerialPage}, {"ParametersAllHW.lasso", AllFilesPage},
    {"serials.lasso", RegisterPage},          {"allfilename.lasso", FileNamesPage},
    {"UploadKParameters.lasso", UploadPage},
};

} // namespace

// Names must match in full and in case. An unknown page gives nullopt, so that the caller can look
// elsewhere, while an empty list of files still counts as an answer.
std::optional<std::string> ServeFactoryPage(WebTables& tables, const WebRequest& request)
{
    for (const FactoryPage& page : kFactoryPages) {
        if (page.name == request.page)
            return page.serve(tables, request);
    }
    return std::nullopt;
}

} // namespace zenthra::sim
