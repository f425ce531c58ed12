#pragma once
// TConvertisseurWPRichTextMhtml: a letter's body into an MHTML document for mailing. The HTML of
// the body goes into the document's first section (made by the caller), each picture into a
// section of its own named "Image" and the number of sections before it ("Image1", "Image2"...
// when the document held only its HTML section), which the HTML refers to as "cid:ImageN".
// The HTML stays Unicode until every character beyond ASCII becomes its entity.
//
//   TObjetMime mhtml("multipart/related; boundary=\"S\"", QString());
//   mhtml.AjouterSection("text/html; charset=\"us-ascii\"", "7bit");
//   TConvertisseurWPRichTextMhtml().Convertir(document, mhtml, false);

class QTextDocument;

namespace orv {

class TObjetMime;

class TConvertisseurWPRichTextMhtml
{
public:
    // AExpliciterDisposition adds "Content-Disposition: inline" to each picture's section. The
    // document is left as it was.
    void Convertir(const QTextDocument& ATexteRiche, TObjetMime& ADocumentMhtml, bool AExpliciterDisposition);
};

} // namespace orv
