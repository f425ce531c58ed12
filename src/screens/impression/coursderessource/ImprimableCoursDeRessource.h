#pragma once
// TImprimableCoursDeRessource: the printable both presentations of the courses-of-a-resource
// print derive from. It owns the presentation's options and, for one print, its row
// constructor; the list engine reads the constructor's rows line by line (Lire). It starts a
// document wherever the resource changes from one page to the next (one PDF or one mail per
// resource), runs a print or a preview, and draws the period heading: one line naming the
// period when its weeks are continuous, otherwise rulers of the year's months, week dates and
// week numbers.
//
//   auto& imp = rapport.CreerImprimable<TImprimableCoursDeRessourceCumul>(GL_Professeur, nullptr, annee, ...);
//   imp.SetRessources(&numeros);
//   imp.LancerImpression(2);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/calendriers/AnneeCalendrier.h"
#include "printing/communs/TableRessourcesImp.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/moteur/CibleRapport.h"
#include "screens/impression/coursderessource/ConstructeurImpressionCours.h"
#include "screens/impression/coursderessource/OptionsImpCoursDeRessource.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TOptionsEmailOV;
class TRapportOldListeOV;

class TImprimableCoursDeRessource : public TImprimableOldListe
{
public:
    // The e-mail options (none for a plain print) and the school year outlive the printable.
    // The presentation creates its options (CreerOptions) in its own constructor.
    TImprimableCoursDeRessource(TRapport& ARapport, TypeGenreListe AGenreListe, TOptionsEmailOV* AOptionsEmail,
                                const TAnneeCalendrier& AAnnee);
    ~TImprimableCoursDeRessource() override;

    TOptionsImpCoursDeRessource& Options() const { return *FOptions; }
    TConstructeurImpression* Constructeur() const { return FConstructeur.get(); }
    TypeGenreListe GenreListe() const { return FGenreListe; }
    TypeCibleRapport CibleCourante() const { return FCibleCourante; }
    const TAnneeCalendrier& Annee() const { return FAnnee; }

    // The resources chosen, in print order (not owned).
    void SetRessources(const std::vector<uint32_t>* ARessourcesAImprimer) { FRessourcesAImprimer = ARessourcesAImprimer; }
    void LibereImpression();
    // The fixed lines, then the title and heading lines for what is built.
    void Configurer(TypeCibleEmail ACible);
    // The constructor's rows for the target: the printer's, or the mail's for a mailing.
    void ConstruireImpression(TypeCibleEmail ACible);

    // The resource's unique key names the document of its first page.
    bool NouveauDocument(int32_t ANumeroPage, QString& ANomDocument) override;
    // Button 1 previews. With a mail target (other buttons), the mail dialog first, then the
    // report's run; otherwise the rows built for the printer and printed or previewed.
    virtual bool LancerImpression(uint32_t ANumeroBouton);
    // The period heading into ARect (bold black).
    void DessinerPeriode(TCanevasImp& ACanvas, const TRect& ARect);

    // The mail target's dialog, shown before a mailing's run; true on OK. Empty: no mailing.
    std::function<bool()> DialogueEmail;
    // The document name of a resource, which the screen asks its world (that holds the base);
    // unset, documents carry no name.
    std::function<QString(const TypeRessourceImp&)> NommerDocument;

    virtual void CalculerLignesFixes() = 0;
    virtual void ConfigurerSelonCible(TypeCibleEmail ACible) = 0;
    virtual void PrepareImpression() = 0;

protected:
    virtual void CreerOptions() = 0;
    bool Lire(int32_t APosition) override;
    TRapportOldListeOV& RapportOldListe() const;

    Possede<TOptionsImpCoursDeRessource> FOptions;
    TOptionsEmailOV* FOptionsEmail;
    Possede<TConstructeurImpression> FConstructeur;
    TypeGenreListe FGenreListe;
    const std::vector<uint32_t>* FRessourcesAImprimer = nullptr;
    std::vector<uint32_t> FColonnes;
    TypeCibleRapport FCibleCourante = TypeCibleRapport::impCibleImprimante;

private:
    void DessinerMois(TCanevasImp& ACanvas, const TRect& ARect);
    void DessinerDates(TCanevasImp& ACanvas, const TRect& ARect, TColor AFond);
    void DessinerSemaines(TCanevasImp& ACanvas, const TRect& ARect, TColor AFond);

    const TAnneeCalendrier& FAnnee;
};

} // namespace orv
