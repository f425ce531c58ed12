#include "timetable/visu/TextesVisu.h"

#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"

namespace orv {

QString StrCiviliteDeNumeroDans(const TXiCivilite* ATable, uint32_t ANumero)
{
    const TArticle<TypeCivilite>* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? a->Contenu.Nom.EnChaine() : QString();
}

QString StrLieuDeNumeroDans(const TXiLieu* ATable, uint32_t ANumero)
{
    const TArticle<TypeLieu>* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? a->Contenu.Libelle : QString();
}

QString StrPaysDeNumeroDans(const TXiPays* ATable, uint32_t ANumero)
{
    const TArticle<TypePays>* a = ATable && ANumero != 0 ? ATable->GetArticle(ANumero) : nullptr;
    return a ? a->Contenu.Nom : QString();
}

QString MotDePasseMasque(const QString& AMotDePasse, bool AAvecMasque)
{
    return AAvecMasque ? QString(AMotDePasse.size(), QLatin1Char('*')) : AMotDePasse;
}

QString JoindreTextes(const QStringList& ATextes)
{
    QString r;
    for (const QString& t : ATextes) {
        if (!r.isEmpty())
            r += QStringLiteral(", ");
        r += t;
    }
    return r;
}

} // namespace orv
