/*
 * Sorts the selected rows into protected resources, group links, resources in use and deletable
 * rows, tells what is left alone, then acts on the rest. Deletable rows take precedence: links are
 * handled only when there are none. Deletion waits for a confirmation, while taking off several
 * links goes straight to the service. Every path ends with a refresh of the display.
 */
#include "rules/noms/SuppressionRelationsListe.h"

#include "business/parcours/BaseCourante.h"
#include "business/relations/Protections.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/ressources/RessourceRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "platform/rtl/RefusCumules.h"
#include "rules/noms/EcransListesRessources.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QStringList>

#include <utility>

namespace orv {

namespace {

QString Espace()
{
    return QStringLiteral(" ");
}

// The singular is used for exactly 1. The text serves both for resources found in use beforehand
// and for those the service refused to delete.
QString TexteUtilisees(uint32_t ANombre)
{
    return QString::number(ANombre) + Espace() +
           (ANombre == 1 ? Txt_(u"SupAffRessource") + Espace() + Txt_(u"SupAffRessourceUtilisee")
                         : Txt_(u"SupAffRessources") + Espace() + Txt_(u"SupAffRessourceUtilisees"));
}

void Informer(IEcransListesRessources& AEcrans, const QString& ATexte)
{
    // An empty text means there is nothing to tell, so callers can pass a composed message without
    // testing the counts first.
    if (!ATexte.isEmpty())
        AEcrans.Informer(ATexte);
}

} // namespace

QString MsgLiensNonRetires(uint32_t ANombre, const QString& ARaison)
{
    const QString texte = ANombre == 1 ? QStringLiteral("Un lien n'a pas pu être retiré de son groupe.")
                                       : QStringLiteral("%1 liens n'ont pas pu être retirés de leur groupe.").arg(ANombre);
    return ARaison.isEmpty() ? texte : texte + QLatin1Char('\n') + ARaison;
}

QString TexteRessourcesNonSupprimees(uint32_t ANombreProtegees, uint32_t ANombreUtilisees)
{
    QString texte;
    if (ANombreProtegees > 0)
        texte = Txt_(u"SupConstVous_navez_pas_de_droit_daccés_sur8") + Espace() + QString::number(ANombreProtegees) +
                Espace() +
                (ANombreProtegees == 1 ? Txt_(u"SupAffRessource") + Espace() + Txt_(u"SupAffRessourceProtegee")
                                       : Txt_(u"SupAffRessources") + Espace() + Txt_(u"SupAffRessourceProtegees"));
    // The break stands only between two parts: counts of 0 and 3 give a single line with no break
    // before it.
    if (ANombreProtegees > 0 && ANombreUtilisees > 0)
        texte += QLatin1Char('\n');
    if (ANombreUtilisees > 0)
        texte += TexteUtilisees(ANombreUtilisees);
    return texte;
}

bool SupprimerRelationsDeLaListe(TBaseXiOV& ABase, const std::vector<uint32_t>& ARelations, TypeGenreListe AGenreListe,
                                 IEcransListesRessources& AEcrans)
{
    const bool listeGroupes = AGenreListe == TypeGenreListe::GL_Groupe;
    uint32_t protegees = 0;
    uint32_t utilisees = 0;
    std::vector<uint32_t> supprimables;
    // (group, component) pairs.
    std::vector<std::pair<uint32_t, uint32_t>> liens;
    for (uint32_t numero : ARelations) {
        TypeRelationRessources r;
        // A number with no relation behind it is skipped and enters none of the counts.
        if (!ABase.XiRelationRessources()->TryGet(numero, r))
            continue;
        // The order of the tests matters. Protection comes first, so a protected component is
        // counted and its link stays. On the groups list, ends of different genres mark a link,
        // and a row whose ends share a genre is deletable without the in-use test that the other
        // lists apply.
        if (RessourceProtegeePourUtilisateurConnecte(ABase, r.NumeroRessource2))
            ++protegees;
        else if (listeGroupes && r.GenreRessource1 != r.GenreRessource2)
            liens.emplace_back(r.NumeroRessource1, r.NumeroRessource2);
        else if (!listeGroupes && RessourceEstUtilisee(ABase, r.NumeroRessource2))
            ++utilisees;
        else
            supprimables.push_back(numero);
    }
    // Told before the question, so the user knows what will stay when asked to confirm.
    Informer(AEcrans, TexteRessourcesNonSupprimees(protegees, utilisees));

    bool resultat = false;
    if (supprimables.empty()) {
        // A single link is handed to the screen, which returns no outcome, so the result stays
        // false whatever the user does there.
        if (liens.size() == 1) {
            AEcrans.RetirerComposanteParEcran(liens.front().first, liens.front().second);
        } else if (liens.size() > 1) {
            // Each link on its own: a refusal keeps that link and is told once, with the first
            // reason, after the others went.
            uint32_t refuses = 0;
            QString raison;
            for (const auto& [groupe, composante] : liens)
                if (const TStatut statut = SoustraireComposanteViaService(ABase, composante, groupe); !statut) {
                    if (refuses++ == 0)
                        raison = statut.Message();
                }
            // True as soon as one link went: with 2 links, 1 refusal gives true and 2 give false.
            resultat = refuses < liens.size();
            if (refuses > 0)
                Informer(AEcrans, MsgLiensNonRetires(refuses, raison));
        }
    } else {
        const QString question =
            listeGroupes ? Txt_(u"SupAffRessourceTousRegroupementsSupprimes") + QStringLiteral("\n\n") +
                               Txt_(u"SupAffRessourceConfirmezSuppressionRegroupements")
                         : Txt_(u"SupConstVoulez-vous_supprimer_la_sélection_?8");
        if (AEcrans.Confirmer(question)) {
            // The selection holds relation numbers, whereas the service deletes resources, hence
            // the conversion.
            const std::vector<uint32_t> ressources = TRelationRessources::RelationsEnRessources(ABase, supprimables);
            TTableauNumeros refusees;
            const TStatut statut = SupprimerRessources(ABase, ressources, &refusees);
            if (statut) {
                resultat = !ressources.empty();
            } else {
                // A refusal lists what stayed; a call that raised deleted nothing. The service's
                // reason follows the count on its own line.
                resultat = !refusees.empty() && refusees.size() < ressources.size();
                // With 3 resources and 1 refused, the count told is 1 and the result true. A
                // failure with no refusal listed means nothing went, so all 3 are told and the
                // result is false.
                const uint32_t restees = uint32_t(refusees.empty() ? ressources.size() : refusees.size());
                Informer(AEcrans, TexteAvecRaison(TexteUtilisees(restees), statut));
            }
        }
    }
    AEcrans.RafraichirAffichageCourant();
    return resultat;
}

} // namespace orv
