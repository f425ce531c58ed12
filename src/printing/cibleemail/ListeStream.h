#pragma once
// TListeStream: the documents one printed resource gets before its mails are built, in order:
// page images for the body (".png"), page images of the printable version (".mhtml"), and PDF
// (".pdf") or iCalendar (".ics") files, each with its name and caption. The bytes are copies.
//
//   TListeStream l;
//   l.Ajouter({png, {}, QStringLiteral("Durand_1.png"), {}, QStringLiteral(".png")});
//
// Threads: plain values; one thread at a time.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

class TListeStream
{
public:
    struct TElement
    {
        // An image of the body, or none.
        std::optional<QByteArray> FluxImage;
        // A printable image or an attached document, or none.
        std::optional<QByteArray> FluxImageImprimable;
        QString NomImage;
        QString Legende;
        QString Extension;
    };

    void Ajouter(TElement AElement) { FElements.push_back(std::move(AElement)); }
    int32_t NombreElements() const { return int32_t(FElements.size()); }
    const TElement& Element(int32_t AIndex) const { return FElements.at(size_t(AIndex)); }
    const std::vector<TElement>& Elements() const { return FElements; }

private:
    std::vector<TElement> FElements;
};

} // namespace orv
