/*
 * Answers a print dialog's requests from three sources given at construction: a function for the
 * open base, a function for the column catalogue, and the shared print catalogue. The two
 * functions are called again at each request, so a change of base is seen without rebuilding the
 * object. Disponible() tests all three sources and must hold before the methods that return
 * references into the catalogues are called. The identity and the rights can be asked without a
 * base.
 */
#include "app/mondes/impressionlistes/MondeImpressionListeProgramme.h"

#include "data/basexi/ListeNetBases.h"
#include "mail/publipostage/EtablissementMessage.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/cibles/DialoguesCible.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "printing/listes/FormatsImpression.h"
#include "printing/listes/FormatsImpressionBase.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <utility>

namespace orv {

TCatalogueColonnes* CatalogueColonnesUtilisateur(const TBaseXiOV* ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? CatalogueColonnes(*net) : nullptr;
}

// The returned function holds its own share of the print catalogue, which therefore lives at least
// as long as the function. The columns are looked up at each call, and a catalogue of another
// implementation gives null.
std::function<TCatalogueColonnes*()> ColonnesDuCatalogue(IPtr<IDefinitionImpressionOV> ACatalogue)
{
    return [catalogue = std::move(ACatalogue)]() -> TCatalogueColonnes* {
        const auto* c = dynamic_cast<const TDefinitionImpressionOV*>(catalogue.get());
        return c ? c->Colonnes() : nullptr;
    };
}

TServicesImpressionListeProgramme::TServicesImpressionListeProgramme(std::function<TBaseXiOV*()> ABase,
                                                                     std::function<TCatalogueColonnes*()> AColonnes,
                                                                     IPtr<IDefinitionImpressionOV> ACatalogue)
    : FBase(std::move(ABase)), FColonnes(std::move(AColonnes)), FCatalogue(std::move(ACatalogue))
{
}

// Defined here because the header only declares TFormatsImpression, and the unique_ptr needs the
// complete type to delete it.
TServicesImpressionListeProgramme::~TServicesImpressionListeProgramme() = default;

bool TServicesImpressionListeProgramme::Disponible() const
{
    // Each function is tested before it is called, since calling an empty std::function throws.
    return FCatalogue && FBase && FBase() && FColonnes && FColonnes();
}

TCatalogueColonnes& TServicesImpressionListeProgramme::Colonnes()
{
    // Disponible() holds while a dialog lives.
    return *FColonnes();
}

TTrisImpression& TServicesImpressionListeProgramme::Tris()
{
    // Dereferences the print catalogue without a test, as OptionsCommunes() does: a null one is
    // accepted at construction but not here.
    return FCatalogue->TrisImpression();
}

TIdentiteRapportOV TServicesImpressionListeProgramme::IdentiteRapport() const
{
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    const INetBase* net = base ? NetBaseDeLaBase(*base) : nullptr;
    // The file name is given only once the net base is loaded, and is empty otherwise. The frame
    // option does not depend on a base.
    return TIdentiteRapportOV{base ? TEtablissement::StrNomEtablissementPrincipal(*base) : QString(),
                              net && net->GetEstChargee() ? net->NomFichier() : QString(), OptionsImpressionOV().TraceCadre};
}

TypeDroitsFonctionnels TServicesImpressionListeProgramme::Droits() const
{
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    return base ? DonnerDroitsFonctionnelsUtilisateurConnecte(*base) : TypeDroitsFonctionnels{};
}

IImprimanteCourante& TServicesImpressionListeProgramme::Imprimante()
{
    return ImprimanteCouranteSysteme();
}

IDialoguesCible& TServicesImpressionListeProgramme::Dialogues()
{
    return DialoguesCibleSysteme();
}

TOptionsImpressionCommunOV& TServicesImpressionListeProgramme::OptionsCommunes()
{
    return FCatalogue->OptionsImpressionCommunOV();
}

TContexteFicheFormatImpression TServicesImpressionListeProgramme::ContexteFormatImpression()
{
    TContexteFicheFormatImpression contexte;
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    if (!base)
        return contexte;
    // Replaces the templates of the previous call, so the Formats pointer in an earlier context is
    // no longer valid. The new one lasts until the next call made with a base open, or until this
    // object is destroyed.
    FFormats = std::make_unique<TFormatsImpression>(ContexteFormatsImpressionDeBase(*base));
    contexte.Formats = FFormats.get();
    contexte.Table = base->XiFormatImpression();
    contexte.Catalogue = FCatalogue.get();
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    // Without a rights service the user is not taken for an administrator.
    contexte.Administrateur = droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
    // The printed columns travel with the settings of a template.
    contexte.ColonnesVersReglages = [this](TypeEnumereListe AListe, TProprietes& AReglages) {
        // Asked when the callback runs, not when the context is built: if the columns have gone by
        // then, the settings are left untouched. The callback captures this object and must not be
        // called after its end.
        if (TCatalogueColonnes* colonnes = FColonnes ? FColonnes() : nullptr)
            TInfosColonneImp::ColonnesDeTableVersProprietes(*colonnes, Tris(), AListe, AReglages);
    };
    // The reverse path, from a template's settings back to the column catalogue, under the same
    // conditions.
    contexte.ReglagesVersColonnes = [this](TypeEnumereListe AListe, const TProprietes& AReglages) {
        if (TCatalogueColonnes* colonnes = FColonnes ? FColonnes() : nullptr)
            TInfosColonneImp::ColonnesDeProprietesVersTable(*colonnes, Tris(), AListe, AReglages);
    };
    return contexte;
}

} // namespace orv
