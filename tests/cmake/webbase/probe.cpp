#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdio>

namespace {

// A function's page and a note's page, as the program links them below the base.
const char* const pages[] = {"/docs/refs/functions/add_path/",
                             "/docs/refs/images/#file_path_syntax"};

} // namespace

// Prints the base compiled in, as the browser library receives it; then, for each base given as
// an argument, a line of the links below it as a browser follows them: the address Qt makes of
// each in strict mode, fully encoded, with "." and ".." segments resolved; or "invalid".
int main(int argc, char** argv) {
    std::puts(KORVEX_WEB_BASE);
    for (int i = 1; i < argc; ++i) {
        QByteArray line;
        for (const char* page : pages) {
            const QUrl link(QString::fromUtf8(argv[i]) + QString::fromUtf8(page), QUrl::StrictMode);
            if (!line.isEmpty()) line += ' ';
            line += link.isValid() ? link.adjusted(QUrl::NormalizePathSegments).toEncoded()
                                   : QByteArray("invalid");
        }
        std::puts(line.constData());
    }
    return 0;
}
