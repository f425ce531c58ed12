/*
 * Sorts the possible recipients into display rows, works out their initial ticks, and turns the
 * user's changes into service calls. The constructor fixes the row order and counts the current
 * recipients, and Texte, CocheInitiale and Appliquer then share those row numbers. Appliquer sends
 * additions, then removals, then the reason, and gathers the failures into one message. The counts
 * are not updated afterwards, so a new object is needed to see the resulting state.
 */
#include "screens/demandes/destinataires/CandidatsDestinataires.h"

#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/ServicesOV.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QStringList>

#include <algorithm>
#include <tuple>
#include <utility>

namespace orv {

namespace {

// Sent to the service as it stands, whereas the text it replaces in Appliquer is translated.
constexpr const char* ChaineARemplacer = "<<CHAINEAREMPLACER>>";

// Both fields are needed: a user and a group may carry the same number.
bool MemeAdministre(const TypeAdministre& A, const TypeAdministre& B)
{
    return A.Genre == B.Genre && A.NumeroAdministre == B.NumeroAdministre;
}

} // namespace

// FCandidats is copied from the FContexte member because AContexte has already been moved from.
// This relies on FContexte being declared before FCandidats in the class.
TCandidatsDestinataires::TCandidatsDestinataires(TContexteDestinatairesDemandes AContexte,
                                                 std::vector<uint32_t> ADemandes)
    : FContexte(std::move(AContexte)), FDemandes(std::move(ADemandes)), FCandidats(FContexte.Candidats)
{
    // Users without a group, then each group (a group's rank is 0) followed by its users.
    std::stable_sort(FCandidats.begin(), FCandidats.end(), [](const TCandidatDestinataire& A, const TCandidatDestinataire& B) {
        // Within one group number the rank decides, so a group at rank 0 precedes its users as
        // long as their ranks start at 1. For example (0,3), (1,0), (1,2) gives a user without a
        // group, group 1, then its user.
        return std::tie(A.NumeroGroupePourIndex, A.RangUtilisateur) < std::tie(B.NumeroGroupePourIndex, B.RangUtilisateur);
    });
    // Counts supplied by the caller are discarded; only the requests read below matter.
    for (TCandidatDestinataire& c : FCandidats)
        c.NombreUtilisation = 0;
    if (!FContexte.Destinataires)
        return;
    for (uint32_t demande : FDemandes)
        for (const TypeAdministre& a : FContexte.Destinataires(demande)) {
            // CocheInitiale compares this count with the number of requests, so it relies on a
            // request naming a recipient once. A party that is not a candidate is kept once,
            // however many requests have it.
            const auto it = std::find_if(FCandidats.begin(), FCandidats.end(),
                                         [&a](const TCandidatDestinataire& C) { return MemeAdministre(C.Administre, a); });
            if (it != FCandidats.end())
                ++it->NombreUtilisation;
            else if (std::none_of(FHorsListe.begin(), FHorsListe.end(),
                                  [&a](const TypeAdministre& H) { return MemeAdministre(H, a); }))
                FHorsListe.push_back(a);
        }
}

QString TCandidatsDestinataires::Texte(int32_t ALigne, bool& AGras) const
{
    AGras = false;
    if (ALigne < 0 || ALigne >= NombreLignes())
        return {};
    const TCandidatDestinataire& c = FCandidats[size_t(ALigne)];
    AGras = c.Administre.Genre == TypeGenreAdministre::Grp;
    return AGras ? c.Nom : QStringLiteral("  ") + c.Nom;
}

// With two requests, a count of 0 gives unticked, 1 undetermined and 2 ticked. Zero is tested
// first, so an empty list of requests gives unticked rows rather than ticked ones.
TypeEtatCoche TCandidatsDestinataires::CocheInitiale(int32_t ALigne) const
{
    if (ALigne < 0 || ALigne >= NombreLignes())
        return TypeEtatCoche::cEtatDecoche;
    const int32_t n = FCandidats[size_t(ALigne)].NombreUtilisation;
    if (n == 0)
        return TypeEtatCoche::cEtatDecoche;
    return n == int32_t(FDemandes.size()) ? TypeEtatCoche::cEtatCoche : TypeEtatCoche::cEtatMixte;
}

QString TCandidatsDestinataires::MotifInitial() const
{
    if (FDemandes.size() == 1)
        return FContexte.MotifTransfert ? FContexte.MotifTransfert(FDemandes.front()) : QString();
    return Txt_(u"EcrChoixDestinataireDemandeTexteOrigine");
}

// Makes one service call covering all the chosen requests. The parties are split into the two
// number lists the service expects, and anything that is not a user goes with the groups. AReussi
// is set on every path.
void TCandidatsDestinataires::Envoyer(bool AAjout, const TypeTableauAdministre& AAdministres, QStringList& AEchecs,
                                     bool& AReussi)
{
    std::vector<uint32_t> utilisateurs, groupes;
    for (const TypeAdministre& a : AAdministres)
        (a.Genre == TypeGenreAdministre::User ? utilisateurs : groupes).push_back(a.NumeroAdministre);
    IPtr<IServiceDemandeReservation> service = FContexte.Service ? FContexte.Service() : IPtr<IServiceDemandeReservation>();
    const QString echec = Txt_(AAjout ? u"EcrChoixDestinataireDemandeAjoutImpossible"
                                      : u"EcrChoixDestinataireDemandeSuppressionImpossible");
    if (!service) {
        AReussi = false;
        AEchecs << echec;
        return;
    }
    // An exception thrown by the service ends up here as a failed status carrying its message, so
    // the remaining rows are still processed.
    const TStatut s = StatutDeAppel(echec, [&] {
        const IPtr<IResultat> r =
            AAjout ? service->AjouterDestinatairesTableau(FDemandes, utilisateurs, groupes, FContexte.CopieUtilisateurConnecte,
                                                          TypeOptionOperationTableau::OOT_ContinuerSiErreur)
                   : service->SupprimerDestinatairesTableau(FDemandes, utilisateurs, groupes,
                                                            FContexte.CopieUtilisateurConnecte,
                                                            TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), echec);
    });
    AReussi = bool(s);
    if (!s)
        AjouterRaisonDistincte(AEchecs, s.Message());
}

void TCandidatsDestinataires::Appliquer(const std::vector<int32_t>& ALignesPlus, const std::vector<int32_t>& ALignesMoins,
                                        const QString& AMotif)
{
    QStringList echecs;
    // Additions follow the display order whatever order the caller gives, which also settles which
    // one is first to succeed.
    std::vector<int32_t> plus = ALignesPlus;
    std::sort(plus.begin(), plus.end());
    for (int32_t ligne : plus) {
        if (ligne < 0 || ligne >= NombreLignes())
            continue;
        bool reussi = false;
        // Each row has its own call, so one refusal does not hold back the others.
        Envoyer(true, {FCandidats[size_t(ligne)].Administre}, echecs, reussi);
        // The first addition that went through takes away the recipients no longer allowed.
        if (reussi && !FHorsListe.empty()) {
            bool retires = false;
            Envoyer(false, FHorsListe, echecs, retires);
            // Emptied whatever the outcome, so these removals are sent at most once; a failure is
            // still recorded in echecs.
            FHorsListe.clear();
        }
    }
    for (int32_t ligne : ALignesMoins) {
        if (ligne < 0 || ligne >= NombreLignes())
            continue;
        bool reussi = false;
        Envoyer(false, {FCandidats[size_t(ligne)].Administre}, echecs, reussi);
    }
    // With several requests the text standing for each one's reason becomes the service's mark.
    QString motif = AMotif;
    // MotifInitial offers this same translated text, which is how it is found again. Words typed
    // around it are kept; if the user deletes it, all the requests receive the same reason. With
    // one request the memo goes out unchanged.
    if (FDemandes.size() > 1)
        motif.replace(Txt_(u"EcrChoixDestinataireDemandeTexteOrigine"), QString::fromLatin1(ChaineARemplacer));
    if (IPtr<IServiceDemandeReservation> service = FContexte.Service ? FContexte.Service() : IPtr<IServiceDemandeReservation>()) {
        const QString echec = Txt_(u"EcrChoixDestinataireDemandeMotifImpossible");
        const TStatut s = StatutDeAppel(echec, [&] {
            const IPtr<IResultat> r = service->ModifierMotifTransfertTableau(
                FDemandes, motif, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
            return StatutDeResultat(r.get(), echec);
        });
        if (!s)
            AjouterRaisonDistincte(echecs, s.Message());
    }
    if (!echecs.isEmpty() && FContexte.Message)
        FContexte.Message(echecs.join(QStringLiteral("\n")));
}

} // namespace orv
