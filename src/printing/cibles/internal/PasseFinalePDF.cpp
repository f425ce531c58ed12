/*
 * Loads the PDF from memory, changes its information dictionary, and writes it to a new memory
 * buffer, encrypted if it is not modifiable.
 */
#include "printing/cibles/internal/PasseFinalePDF.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

namespace orv {

std::string PasseFinalePDF(const char* APdf, size_t ATaille, const TParametresPasseFinalePDF& AParametres)
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    // libqpdf reads from APdf without copying it, so the bytes must stay valid until the writing
    // is done. The name serves only in its messages.
    pdf.processMemoryFile("orvanel.pdf", APdf, ATaille);
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle infos = trailer.getKey("/Info");
    if (!infos.isDictionary()) {
        // A missing /Info reads as null, not as a dictionary; the new one is indirect, as the PDF
        // format requires.
        infos = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", infos);
    }
    infos.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(AParametres.Auteur));
    infos.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(AParametres.Auteur));
    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    if (!AParametres.Modifiable)
        writer.setR6EncryptionParameters("", AParametres.MotDePasseProprietaire.c_str(), false, false, false, false,
                                         false, false, AParametres.Imprimable ? qpdf_r3p_full : qpdf_r3p_none, true);
    writer.write();
    const std::shared_ptr<Buffer> sortie = writer.getBufferSharedPointer();
    // Built with its length, because PDF data may contain zero bytes.
    return std::string(reinterpret_cast<const char*>(sortie->getBuffer()), sortie->getSize());
}

} // namespace orv
