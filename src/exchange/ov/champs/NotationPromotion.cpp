/*
 * Splits a resource text into promotion, partition and part, and joins such pieces back into one
 * text. Reading depends only on the text's first character and the position of the first ">", with
 * no lookup in the base. Building a resource's text reads the resource, its parent and its
 * partition from the base, then hands the pieces to the same writer.
 */
#include "exchange/ov/champs/NotationPromotion.h"

#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"

namespace orv {

TypeNomDiplome DecomposerNomDiplome(const QString& ATexte)
{
    TypeNomDiplome n;
    const QString texte = ATexte.trimmed();
    if (texte.startsWith(QLatin1Char('['))) {
        // A group: its name is the text without its first "[" and its first "]".
        QString groupe = texte;
        groupe.remove(0, 1);
        // The closing bracket is optional: "[G1" and "[G1]" both give the group "G1".
        if (const qsizetype fin = groupe.indexOf(QLatin1Char(']')); fin >= 0)
            groupe.remove(fin, 1);
        n.Groupe = groupe.trimmed();
        n.Diplome = texte;
        n.Genre = TypeGenreRessource::Groupe;
        return n;
    }
    const qsizetype fin = texte.indexOf(QLatin1Char('>'));
    if (!texte.startsWith(QLatin1Char('<')) || fin < 0) {
        // Genre keeps its default, Classe, so empty text also comes out as a promotion, with an
        // empty name.
        n.Diplome = texte;
        return n;
    }
    // In "<6A><Groupes>G1", fin is 3, so two characters from index 1 give "6A" and reste becomes
    // "<Groupes>G1".
    n.Diplome = texte.mid(1, fin - 1).trimmed();
    const QString reste = texte.mid(fin + 1).trimmed();
    const qsizetype finPartition = reste.indexOf(QLatin1Char('>'));
    if (reste.startsWith(QLatin1Char('<')) && finPartition >= 0) {
        n.Partition = reste.mid(1, finPartition - 1).trimmed();
        n.Partie = reste.mid(finPartition + 1).trimmed().left(LongueurMaxPartieDiplome);
        n.Genre = TypeGenreRessource::TD;
        return n;
    }
    n.Partie = reste.left(LongueurMaxPartieDiplome);
    n.Genre = TypeGenreRessource::Option;
    return n;
}

QString EcrireNomDiplome(const QString& ADiplome, const QString& APartition, const QString& APartie)
{
    if (!APartition.isEmpty())
        return QLatin1Char('<') + ADiplome + QStringLiteral("><") + APartition + QLatin1Char('>') + APartie;
    return QLatin1Char('<') + ADiplome + QLatin1Char('>') + APartie;
}

QString NomRessourceAvecDiplome(const TBaseXiOV& ABase, uint32_t ARessource, bool ACode, bool AAvecDiplome,
                                bool ACodeDiplomeSeul)
{
    TypeRessource r;
    if (ARessource == 0 || !ABase.XiRessource()->TryGet(ARessource, r))
        return {};
    const QString propre = ACode ? r.Code : r.Nom;
    const bool estPartie = r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option;
    // Resources other than a TD or an option return here even with ACodeDiplomeSeul, giving their
    // own code or name.
    if (!estPartie || (!AAvecDiplome && !ACodeDiplomeSeul))
        return propre;
    TypeRessource diplome;
    const uint32_t mere = ABase.RequetesRessources()->NumeroMere(ARessource);
    // Without a distinct, readable parent there is no promotion to write: the part stands alone,
    // or the result is empty when only the promotion's code was wanted.
    if (mere == 0 || mere == ARessource || !ABase.XiRessource()->TryGet(mere, diplome))
        return ACodeDiplomeSeul ? QString() : propre;
    if (ACodeDiplomeSeul)
        return diplome.Code;
    QString partition;
    if (const uint32_t p = ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource); p != 0) {
        TypePartition tp;
        // If this read fails, partition stays empty and the text takes the shorter
        // "<promotion>part" form.
        if (ABase.XiPartition()->TryGet(p, tp))
            partition = tp.Nom;
    }
    return EcrireNomDiplome(ACode ? diplome.Code : diplome.Nom, partition, propre);
}

} // namespace orv
