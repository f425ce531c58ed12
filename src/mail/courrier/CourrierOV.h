#pragma once
// TCourrierOV: the application's letter. Its catalogue is the timetable data's merge fields
// (TRubriquesMessageOV over the base of its context); it fetches templates and archived letters
// from their services by number, reads also the fixed records of versions 102 and 103, paints
// the establishment header of its base (PeintreCourrier.h), and names new archive files by
// recipient kind.
//
//   TCourrierOV lettre(contexte);
//   if (lettre.LireCourrierDeLettreTypeNumero(n)) ...
//   const QString nom = TCourrierOV::GetNomFichierArchiveDeGenreDestinataire(GIM_Parent);  // "{…}.ACR"
//
// Versions 102 and 103 (read only): a fixed record read in one block, then the RTF body.
//   offset 0 version, 4 sub-version, 8: 264 bytes not read, 272 the label (102: a short ANSI
//   string of 40, 41 bytes and 3 of padding; 103: a short wide string of 40, 82 bytes and 2 of
//   padding), then the kind (0 teacher, 1 student), the category (0 miscellaneous, 1 password),
//   the header and envelope flags, 2 bytes of padding, the date (double), the modifiable flag and
//   7 bytes of padding; the body at 344 (102) or 384 (103).

#include "mail/courrier/Courrier.h"
#include "mail/rubriques/RubriquesMessageOV.h"

#include "domain/messages/EnumerationsMessages.h"

namespace orv {

class TCourrierOV : public TCourrier
{
public:
    explicit TCourrierOV(TContexteRubriques AContexte, QTextDocument* ADocument = nullptr,
                         bool ACreerDocumentSiNul = true);

    // Versions 102 and 103 besides those of TCourrier; a short-string length above 40 raises the
    // short string's error.
    bool LireCourrier(TStream* AStream) override;
    // The template's stream from its service, then its label, category and recipient kind from
    // the base's table.
    bool LireCourrierDeLettreTypeNumero(uint32_t ANoLettreType) override;
    bool LireLettreDeLettreEnvoyeeNumero(uint32_t ANoLettreEnvoyee);

    // A new GUID in braces, upper case, then ".ACO" for a student, ".ACR" for a parent, ".ACP"
    // for a teacher.
    static QString GetNomFichierArchiveDeGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire);

    TypeGenreIndividuMessage GenreDestinataire() const;
    // ERangeError "Valeur hors limites" for an ordinal outside the enumeration.
    void SetGenreDestinataire(int32_t AOrdinal);
    TypeCategorieMessage Categorie() const;
    void SetCategorie(int32_t AOrdinal);

    // The header of the context's base on page 0.
    void EcrireLogo(TCanevasImp& ACanvas, int APage, int AXRes, int AYRes, bool AImpression) const override;

    const TContexteRubriques& Contexte() const { return FContexte; }

protected:
    Possede<TRubriquesCourrier> CreerRubriquesCourrier() override;

private:
    bool LireVersion10x(TStream& AStream, int32_t AVersion);

    TContexteRubriques FContexte;
};

} // namespace orv
