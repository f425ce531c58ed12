#pragma once
// TMondeImpressionListeProgramme: the services every resource list print dialog asks of the
// program (IMondeImpressionListe), answered over the open base and the user's column catalogue
// that its list's world gives: the print catalogue's sort columns and common options, the
// system's printers and file dialogs, the connected user's rights, the report stamped with the
// main establishment and the base's file, the base's print templates with the printed columns
// travelling with a template's settings. The worlds of the parents, promotions, teachers and
// rooms list prints derive from it and add their list's data; the prints without a column list
// derive from TMondeImpressionRapportProgramme, the same services but the columns.
//
//   class TMondeImpressionParentsProgramme : public TMondeImpressionListeProgramme<IMondeImpressionParents> {...};
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/rapport/RapportOV.h"
#include "users/base/DroitsFonctionnels.h"

#include <functional>
#include <memory>
#include <utility>

namespace orv {

class IDialoguesCible;
class IImprimanteCourante;
class TBaseXiOV;
class TCatalogueColonnes;
class TFormatsImpression;
class TOptionsImpressionCommunOV;
class TTrisImpression;
struct IDefinitionImpressionOV;

// The open base of the world AMonde answers (its Base()); null between bases.
template <class TMonde>
std::function<TBaseXiOV*()> BaseDuMonde(std::function<TMonde*()> AMonde)
{
    return [AMonde = std::move(AMonde)]() -> TBaseXiOV* {
        TMonde* m = AMonde ? AMonde() : nullptr;
        return m ? &m->Base() : nullptr;
    };
}

// The user's column catalogue the world AMonde answers keeps (its Catalogue()); null between bases.
template <class TMonde>
std::function<TCatalogueColonnes*()> CatalogueDuMonde(std::function<TMonde*()> AMonde)
{
    return [AMonde = std::move(AMonde)]() -> TCatalogueColonnes* {
        TMonde* m = AMonde ? AMonde() : nullptr;
        return m ? m->Catalogue() : nullptr;
    };
}

// The user's column catalogue of the settings file of ABase; null between bases.
TCatalogueColonnes* CatalogueColonnesUtilisateur(const TBaseXiOV* ABase);

// The columns' catalogue the print catalogue itself keeps (a print whose columns are not the
// user's list columns); null without one.
std::function<TCatalogueColonnes*()> ColonnesDuCatalogue(IPtr<IDefinitionImpressionOV> ACatalogue);

// The common answers, apart from the interface that asks them.
class TServicesImpressionListeProgramme
{
public:
    // ABase and AColonnes answer the open base and the user's column catalogue (null between
    // bases); ACatalogue may be null.
    TServicesImpressionListeProgramme(std::function<TBaseXiOV*()> ABase, std::function<TCatalogueColonnes*()> AColonnes,
                                      IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TServicesImpressionListeProgramme();
    TServicesImpressionListeProgramme(const TServicesImpressionListeProgramme&) = delete;
    TServicesImpressionListeProgramme& operator=(const TServicesImpressionListeProgramme&) = delete;

    // A base is open with the user's column catalogue and the print catalogue is there.
    bool Disponible() const;
    // The open base, null between bases.
    TBaseXiOV* Base() const { return FBase ? FBase() : nullptr; }
    TCatalogueColonnes& Colonnes();
    TTrisImpression& Tris();
    TIdentiteRapportOV IdentiteRapport() const;
    TypeDroitsFonctionnels Droits() const;
    IImprimanteCourante& Imprimante();
    IDialoguesCible& Dialogues();
    TOptionsImpressionCommunOV& OptionsCommunes();
    TContexteFicheFormatImpression ContexteFormatImpression();

private:
    std::function<TBaseXiOV*()> FBase;
    std::function<TCatalogueColonnes*()> FColonnes;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    // The base's print templates of the last print format dialog.
    std::unique_ptr<TFormatsImpression> FFormats;
};

// The report's services of a print without a column list (IMondeImpressionRapport and the like):
// the stamp, the rights, the printers, the file dialogs, the common options and the print format
// dialog's context.
template <class TInterface>
class TMondeImpressionRapportProgramme : public TInterface
{
public:
    TMondeImpressionRapportProgramme(std::function<TBaseXiOV*()> ABase, std::function<TCatalogueColonnes*()> AColonnes,
                                     IPtr<IDefinitionImpressionOV> ACatalogue)
        : FServices(std::move(ABase), std::move(AColonnes), std::move(ACatalogue))
    {
    }

    TIdentiteRapportOV IdentiteRapport() const override { return FServices.IdentiteRapport(); }
    TypeDroitsFonctionnels Droits() const override { return FServices.Droits(); }
    IImprimanteCourante& Imprimante() override { return FServices.Imprimante(); }
    IDialoguesCible& Dialogues() override { return FServices.Dialogues(); }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return FServices.OptionsCommunes(); }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return FServices.ContexteFormatImpression(); }

protected:
    TServicesImpressionListeProgramme FServices;
};

// Those of a list print (IMondeImpressionListe): the report's, with the printed columns' catalogue
// and the print sort columns.
template <class TInterface>
class TMondeImpressionListeProgramme : public TMondeImpressionRapportProgramme<TInterface>
{
public:
    using TMondeImpressionRapportProgramme<TInterface>::TMondeImpressionRapportProgramme;

    TCatalogueColonnes& Colonnes() override { return this->FServices.Colonnes(); }
    TTrisImpression& Tris() override { return this->FServices.Tris(); }
};

} // namespace orv
