#include "app/mondes/appels/EcransAppels.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "business/relations/AccesUtilisateur.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/basexi/BaseXi.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"
#include "screens/appels/ecran/FicheAppelsNonFaits.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

TEcransAppels::TEcransAppels(TRegistreClassesCadres& ARegistre) : FRegistre(ARegistre)
{
    TFicheAppelsNonFaits::Enregistrer(FRegistre, [this]() -> TMondeAppelsNonFaits* { return MondeAppelsNonFaits(); });
    TFicheAffichageFeuilleAppel::Enregistrer(FRegistre,
                                             [this]() -> TMondeEcranFeuilleAppel* { return MondeFeuilleAppel(); });
}

TEcransAppels::~TEcransAppels()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAppelsNonFaits::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageFeuilleAppel::NomClasse));
    Fermer();
}

TMondeAppelsNonFaits* TEcransAppels::MondeAppelsNonFaits()
{
    if (!FMondeAppelsNonFaits && FBaseOuverte)
        Creer();
    return FMondeAppelsNonFaits.get();
}

TMondeEcranFeuilleAppel* TEcransAppels::MondeFeuilleAppel()
{
    if (!FMondeFeuilleAppel && FBaseOuverte)
        Creer();
    return FMondeFeuilleAppel.get();
}

void TEcransAppels::DefinirDateFeuilleAppel(TDateTime ADate)
{
    FDateFeuilleAppel = ADate.Valeur();
}

void TEcransAppels::Ouvrir()
{
    if (FBaseOuverte)
        return;
    FBaseOuverte = true;
    Creer();
}

void TEcransAppels::Fermer()
{
    FMondeFeuilleAppel.reset();
    FMondeAppelsNonFaits.reset();
    FParametres.reset();
    FBaseOuverte = false;
}

void TEcransAppels::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
    if (!base || !parametres)
        return;
    FParametres = ClientParametresUtilisateur(*parametres);
    FMondeAppelsNonFaits = std::make_unique<TMondeAppelsNonFaits>(TMondeAppelsNonFaits{*base, *FParametres, {}, {}});

    TMondeFeuilleAppel feuille{*base, *FParametres, {}, {}, {}, {}, {}};
    feuille.Consultation = [] { return AccesUtilisateurCourant() == TypeAcces::Consultation; };
    feuille.Signaler = [](const QString& AMessage) {
        (void)OzmMessage(false, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    if (FDateFeuilleAppel == 0)
        FDateFeuilleAppel = base->ParametresTemps()->NowEntrePremiereEtDerniereDate().Valeur();
    FMondeFeuilleAppel = std::make_unique<TMondeEcranFeuilleAppel>(TMondeEcranFeuilleAppel{feuille, {}, {}, false, {}});
    FMondeFeuilleAppel->Date = [this] { return TDateTime(FDateFeuilleAppel); };
    // The first teacher, else the first class, selected in its list: a selection holds the
    // resource relations linking each resource to itself.
    FMondeFeuilleAppel->Ressource = [base]() -> uint32_t {
        for (TypeGenreListe genre : {TypeGenreListe::GL_Professeur, TypeGenreListe::GL_Classe}) {
            const TEMPLATE_ENSEMBLE<uint32_t>& selection = InfosListes()[size_t(genre)].Selection;
            for (uint32_t relation : selection.CopierVersTableau()) {
                TypeRelationRessources r;
                if (base->XiRelationRessources()->TryGet(relation, r) && r.NumeroRessource1 != 0)
                    return r.NumeroRessource1;
            }
        }
        return 0;
    };
}

} // namespace orv
