/*
 * Looks up a media type by walking a constant table from the top and returning at the first equal
 * extension, or a general binary type once the table is exhausted. The table is fixed at compile
 * time and the function changes nothing, so a call depends on its argument alone.
 */
#include "mail/mime/TypesMedia.h"

namespace orv {

namespace {

struct TTypeMedia
{
    const char* Extension;
    const char* Type;
};

// The keys are lower case and carry no dot. Each appears once, so the order of the rows does not
// affect the answer. Near spellings need a row of their own: "tif" is found, "tiff" is not.
constexpr TTypeMedia KTypesMedia[] = {
    {"txt", "text/plain"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"css", "text/css"},
    {"png", "image/png"},
    {"gif", "image/gif"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"bmp", "image/bmp"},
    {"tif", "image/tiff"},
    {"bz2", "application/x-bzip"},
    {"gz", "application/x-gzip"},
    {"tar", "application/x-tar"},
    {"zip", "application/zip"},
    {"aif", "audio/aiff"},
    {"aiff", "audio/aiff"},
    {"mid", "audio/mid"},
    {"midi", "audio/mid"},
    {"mp3", "audio/mpeg"},
    {"ogg", "audio/ogg"},
    {"wav", "audio/wav"},
    {"wma", "audio/x-ms-wma"},
    {"asf", "video/x-ms-asf"},
    {"asx", "video/x-ms-asf"},
    {"avi", "video/avi"},
    {"mpg", "video/mpeg"},
    {"mpeg", "video/mpeg"},
    {"wmv", "video/x-ms-wmv"},
    {"wmx", "video/x-ms-wmx"},
    {"xml", "text/xml"},
    {"xsl", "text/xsl"},
    {"doc", "application/msword"},
    {"rtf", "application/msword"},
    {"xls", "application/excel"},
    {"pps", "application/vnd.ms-powerpoint"},
    {"ppt", "application/vnd.ms-powerpoint"},
    {"pdf", "application/pdf"},
    {"ai", "application/postscript"},
    {"eps", "application/postscript"},
    {"psd", "image/psd"},
    {"swf", "application/x-shockwave-flash"},
    {"ra", "audio/vnd.rn-realaudio"},
    {"ram", "audio/x-pn-realaudio"},
    {"rm", "application/vnd.rn-realmedia"},
    {"rv", "video/vnd.rn-realvideo"},
    {"exe", "application/x-msdownload"},
};

} // namespace

QString TypeMediaDeExtension(const QString& AExtension)
{
    // "jpeg" passes over seven rows and answers image/jpeg at the eighth; ".jpeg" with its dot
    // equals no key and reaches the fallback.
    for (const TTypeMedia& t : KTypesMedia)
        if (AExtension == QLatin1String(t.Extension))
            return QLatin1String(t.Type);
    return QStringLiteral("application/octet-stream");
}

} // namespace orv
