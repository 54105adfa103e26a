/*
 * Has the user's browser ask a map server for its capabilities. A WMS server is asked by address
 * alone, with the request in the query string. For the other kind, WriteRequestPage() puts a page
 * into the temporary folder with host, service and script address filled in, and the browser opens
 * that file, where the user can edit the values and submit them. Both ways end in OpenInBrowser().
 */
#include "wizard/capabilities_request.h"

#include <stdexcept>
#include <vector>

#include "conversion/xml_text.h"
#include "platform/system/text.h"
#include "platform/system/text_file.h"
#include "state/settings.h"

namespace velorin {
namespace {

// For an attribute in single quotes. Folded first, since a full-width apostrophe folds to a real
// one; and "&apos;" is unknown to old browsers.
std::string HtmlAttributeText(std::string_view text, const CodePage& ansi) {
  std::string escaped;
  // Each character is replaced in a single pass, so the ampersands of the replacements are not
  // escaped again: A&B's becomes A&amp;B&#39;s.
  for (const char character : ToAnsiText(text, ansi)) {
    // clang-format off
    switch (character) {
      case '&':  escaped += "&amp;"; break;
      case '\'': escaped += "&#39;"; break;
      case '"':  escaped += "&quot;"; break;
      case '<':  escaped += "&lt;"; break;
      case '>':  escaped += "&gt;"; break;
      default:   escaped += character;
    }
    // clang-format on
  }
  return escaped;
}

// The three values are escaped already.
std::vector<std::string> RequestPageLines(const std::string& host, const std::string& service,
                                          const std::string& script) {
  // The values land in attributes in single quotes, where a raw apostrophe would end them early.
  // The Submit button and the Enter key, code 13, both run do_submit(), which sends the browser to
  // the script address followed by "?host=" and "&service=" with what the fields hold at that
  // moment. For Enter the handler returns false, so that the form's own submission does not take
  // place as well.
  return {
      "<html><head>",
      "<title>Verify and Submit GetServiceInfo Request</title>",
      "<script>",
      "function getsearch() {",
      "window.moveTo(0, 0);window.resizeTo(750, 500);",
      "}",
      "function submitenter(e) {",
      "var keycode;",
      "if (window.event) keycode = window.event.keyCode;",
      "else if (e) keycode = e.which;",
      "else return true;",
      "if (keycode == 13) {do_submit();return false;}",
      "else",
      "return true;",
      "}",
      "function do_submit() {",
      Concat("location.replace(form1.txtScriptLocation.value+'?host='+form1.host.value",
             "+'&service='+form1.service.value)"),
      "}",
      "function do_cancel() {",
      "setTimeout('window.close()',100)",
      "return true",
      "}",
      "</script>",
      "</head>",
      "<body onload='getsearch()'>",
      "<p>Based on your input, a GetServiceInfo request will be posted to the following:</p>",
      "<form name='form1' method='get' action='' onKeyPress='return submitenter(event)'>",
      "<p> Map server: ",
      Concat("    <input name='host' type='text' id='host' size='50' value='", host, "'>"),
      " </p>",
      "<p>Map service: ",
      Concat("<input name='service' type='text' id='service' size='50' value='", service, "'>"),
      "</p>",
      Concat("<p>The request will be posted using a server-side aimsGetServiceInfo ",
             "script that is located on your system at:</p>"),
      " <p> ",
      Concat("<input name='txtScriptLocation' type='text' id='txtScriptLocation' value='", script,
             "' size='70'>"),
      " </p>",
      "<p>Please review and edit the values above before submitting the request.</p>",
      "<p> <font size='+1'>",
      "<input name='btnSubmit' type='button' onClick='do_submit()' id='btnSubmit' value='Submit'>",
      "<input name='BtnCancel' type='button' onClick='do_cancel()' id='BtnCancel' value='Close'>",
      "   </font> </p>",
      "<p>&nbsp; </p>",
      "</form>",
      "</body></html>",
  };
}

// An ArcIMS server wants the request posted, so the browser gets a page that has a script do it.
std::string WriteRequestPage(System& system, std::string_view host, std::string_view service) {
  FileSystem& files = system.Files();
  const CodePage& ansi = system.AnsiCodePage();
  // The name is fixed, so repeated requests use one path and do not leave a new file behind each
  // time.
  std::string path = files.WithFinalSeparator(files.TemporaryFolder()) + "aimscapabilities.htm";
  // The file gets the same code page that HtmlAttributeText() folds the values to, so the two must
  // be changed together.
  TextFile page{files, path, &ansi};
  for (const std::string& line :
       RequestPageLines(HtmlAttributeText(host, ansi), HtmlAttributeText(service, ansi),
                        HtmlAttributeText(kServiceInfoScriptAddress.Read(system), ansi))) {
    page.WriteLine(line);
  }
  // The browser opens the file next, so it has to be complete before the path is returned.
  page.Close();
  return path;
}

// The host has to bring its own "?".
std::string WmsRequestAddress(std::string_view host, std::string_view service) {
  // The host "maps/wms?" with the service "WMS" gives
  // "maps/wms?&Service=WMS&Request=GetCapabilities". With an empty service, the "&Service=" part
  // is left out.
  return Concat(WithoutHttp(host), service.empty() ? "" : "&Service=", service,
                "&Request=GetCapabilities");
}

}  // namespace

// Takes a web address as well as the path of a local file. The browser program is a setting, read
// at each call.
void OpenInBrowser(System& system, const std::string& address_or_path) {
  system.StartProgram(kBrowserProgram.Read(system), address_or_path);
}

void RequestCapabilities(System& system, ServiceKind kind, std::string_view host,
                         std::string_view service) {
  // No server is named so, and a browser would take it for an option.
  if (Trim(WithoutHttp(host)).starts_with('-')) {
    throw std::invalid_argument{"A host cannot begin with \"-\""};
  }
  OpenInBrowser(system, kind == ServiceKind::kWms ? WmsRequestAddress(host, service)
                                                  : WriteRequestPage(system, host, service));
}

}  // namespace velorin
