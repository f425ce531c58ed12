#pragma once
// TImprimableCourrier: letters through the print engine. Each source is one letter, laid out
// when the source is made (so that the letter object may be read again for the next recipient)
// with its per-page painter; the printable gives the report one block of the whole page per page
// of the letter, the letter drawn with the paper's corner at the paper's corner whatever the
// target's non-printable margins. The envelope window is never drawn: every target is paper.
//
//   auto& imprimable = rapport.CreerImprimable<TImprimableCourrier>();
//   rapport.AjouterSourceImprimable(TImprimableCourrier::Source(lettre, nomDestinataire));
//   cible.Lancer();

#include "mail/courrier/MiseEnPagesCourrier.h"
#include "printing/moteur/Imprimable.h"

#include <QString>

namespace orv {

class IImprimanteCourante;
class TCourrier;
class TOptionsRapport;

class TSourceCourrier : public TSourceImprimable
{
public:
    TSourceCourrier(Possede<TMiseEnPagesCourrier> APages, TPeintureFiligrane AFiligrane, QString ANom)
        : Pages(std::move(APages)), Filigrane(std::move(AFiligrane)), Nom(std::move(ANom))
    {
    }
    Possede<TMiseEnPagesCourrier> Pages;
    TPeintureFiligrane Filigrane;
    // The document the letter's pages belong to (a recipient's name), empty for none.
    QString Nom;
};

class TImprimableCourrier : public TImprimable
{
public:
    explicit TImprimableCourrier(TRapport& ARapport);

    // The letter as it is now, its painter reading the letter's header settings when painting:
    // the letter must outlive the printing.
    static Possede<TSourceCourrier> Source(const TCourrier& ACourrier, const QString& ANom);

    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void DonnerDecoupagePage(bool APageVierge, bool ARenvois, TypePositionnementBloc& APositionnement,
                             QSize& ATailleBloc) override;
    void InitialiserParcours() override;
    void Avancer() override;
    bool EstEpuise() override;
    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override;

private:
    TSourceCourrier* SourceCourrier() const;

    int FPage = 0;
};

// A report that frames letters with nothing of its own: no header, date, page number, base,
// establishment or footer line (the letter carries its own).
void ConfigurerRapportCourrier(TOptionsRapport& AOptions);

// Every page of the letter on the default printer, its settings left as they are, in one job
// named after the letter; false when there is no body or the printer failed (the print engine
// has then told the user).
bool ImprimerCourrier(const TCourrier& ACourrier, IImprimanteCourante& AImprimante);

} // namespace orv
