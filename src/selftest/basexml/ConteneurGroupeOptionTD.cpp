/*
 * Carries a resource, its partition and its part links between the timetable base, the container's
 * fields and XML attributes. Reading from either side ends in abstract numbers, which writing to
 * the base exchanges for the numbers of the resources written there. Links need both ends in the
 * base, so they wait for a later pass that depends on FRes, which the derived class sets when it
 * creates the resource. HasPartition ends both base passes early for a kind without partition, so
 * such a kind neither reads nor makes part links.
 */
#include "selftest/basexml/ConteneurGroupeOptionTD.h"

#include "data/acces/ServiceRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "selftest/basexml/AttributsXML.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"

namespace orv {

void TConteneurGroupeOptionTD::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    orv::TypeRessource r;
    if (!base.XiRessource()->TryGet(ANumero, r))
        return;
    FNom = r.Nom;
    FEffectif = r.EffectifSaisi;
    FCode = r.Code;
    FMaxHeuresJour = r.MaxHeuresJour;
    FMaxHeuresHebdo = r.MaxHeuresHebdo;
    // Reset before the early return, so a kind without partition ends with 0 rather than an
    // earlier value.
    FPartition = 0;
    if (!HasPartition())
        return;
    const uint32_t partition = base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumero);
    if (partition != 0)
        FPartition = NumeroEquivalentBase(GenresBaseXML::Partition(), partition, FNum);
    TXiLiensPartie* liens = base.XiLiensPartie();
    // The resource can be recorded at either end of a link, so the articles found from both ends
    // are gathered in one list.
    std::vector<uint32_t> articles = liens->NumerosArticlesDeRessource1Numero(ANumero);
    for (uint32_t n : liens->NumerosArticlesDeRessource2Numero(ANumero))
        articles.push_back(n);
    for (uint32_t n : articles) {
        TypeLiensPartie l;
        if (!liens->TryGet(n, l))
            continue;
        // Finds the other end whichever way round the link is stored: for resource 7, links (7,
        // 12) and (12, 7) both give 12, and (7, 7) is skipped because it links nothing else.
        uint32_t autre = l.NumeroRessource2;
        if (l.NumeroRessource2 == ANumero) {
            if (l.NumeroRessource1 == ANumero)
                continue;
            autre = l.NumeroRessource1;
        }
        orv::TypeRessource a;
        if (!base.XiRessource()->TryGet(autre, a))
            continue;
        if (a.Genre == TypeGenreRessource::TD) {
            // A 0 means the linked resource has no abstract number in this correspondence, so the
            // link is left out.
            if (const uint32_t td = NumeroEquivalentBase(GenresBaseXML::TD(), autre, FNum))
                FRelTd.Ajouter(td);
        } else if (a.Genre == TypeGenreRessource::Option) {
            if (const uint32_t option = NumeroEquivalentBase(GenresBaseXML::Option(), autre, FNum))
                FRelOpt.Ajouter(option);
        }
    }
}

void TConteneurGroupeOptionTD::EcritureRelationsBase(uint32_t AIBase, const QString& APrefix)
{
    TConteneur::EcritureRelationsBase(AIBase, APrefix);
    // Without a written resource there is nothing to set maxima on or to link.
    if (FRes == 0)
        return;
    IPtr<IServiceRessource> ressources = DonnerServiceRessource(BaseOVDeRang(AIBase).ListeProxies());
    // A maximum of 0 is not sent, which leaves the created resource's own setting alone.
    if (FMaxHeuresJour != 0)
        ressources->ModifierMaxHeuresJour(FRes, FMaxHeuresJour);
    if (FMaxHeuresHebdo != 0)
        ressources->ModifierMaxHeuresHebdo(FRes, FMaxHeuresHebdo);
    if (!HasPartition())
        return;
    // A link the base refuses (two tutorial groups of two classes are linked only through the
    // students they share, which a test base does not hold) is recorded; the others are made.
    const auto lier = [&](const QString& AGenre, const EnsembleCardinal& ALies) {
        for (uint32_t n : ALies)
            if (const uint32_t lie = NumeroEcritDansBase(AGenre, n, FNum))
                (void)EcrireOuNoterRefus(TypeRessource(), QStringLiteral("Lien %1 %2").arg(AGenre).arg(n), [&] {
                    uint32_t cree = 0;
                    ressources->AjouterLien(FRes, lie, false, cree);
                });
    };
    lier(GenresBaseXML::Option(), FRelOpt);
    lier(GenresBaseXML::TD(), FRelTd);
}

uint32_t TConteneurGroupeOptionTD::LectureEcritureXML(bool AMode, QDomElement& ANode)
{
    // On writing, this is the number put in the document; on reading, the document's id replaces
    // it while FNum stays as it was. It is read first because the default name is built from it.
    uint32_t id = FNum;
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("id"), ANode, true, 0, id);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("nom"), ANode, false, QStringLiteral("Classe %1").arg(id), FNom);
    (void)LireEcrireAttributChaine(AMode, QStringLiteral("code"), ANode, false, QString(), FCode);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("effectif"), ANode, false, 0, FEffectif);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("partition"), ANode, false, 0, FPartition);
    (void)LireEcrireAttributEnsemble(AMode, QStringLiteral("lienopt"), ANode, FRelOpt);
    (void)LireEcrireAttributEnsemble(AMode, QStringLiteral("lientd"), ANode, FRelTd);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheuresjour"), ANode, false, 0, FMaxHeuresJour);
    (void)LireEcrireAttributCardinal(AMode, QStringLiteral("maxheureshedbo"), ANode, false, 0, FMaxHeuresHebdo);
    // Only a document's ids need translating, and only after the attributes are read: a lone
    // tutorial group with id 6 is referred to as 1. On writing, the fields already hold abstract
    // numbers.
    if (!AMode) {
        FPartition = NumeroEquivalentXML(GenresBaseXML::Partition(), FPartition);
        FRelOpt = EnsembleEquivalentXML(GenresBaseXML::Option(), FRelOpt);
        FRelTd = EnsembleEquivalentXML(GenresBaseXML::TD(), FRelTd);
    }
    return id;
}

} // namespace orv
