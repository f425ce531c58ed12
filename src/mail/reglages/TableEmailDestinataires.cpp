#include "mail/reglages/TableEmailDestinataires.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

namespace {

const QString KCleEmailsDestinataires = QStringLiteral("EmailsDestinataires");
const QString KPrefixeEntree = QStringLiteral("No");

// The number of an entry's sub-tree ("No12" gives 12); names of another form come after every
// numbered one, in the tree's order.
int64_t RangEntree(const QString& ANom)
{
    if (ANom.startsWith(KPrefixeEntree, Qt::CaseInsensitive)) {
        bool ok = false;
        const int64_t n = ANom.mid(KPrefixeEntree.size()).toLongLong(&ok);
        if (ok && n >= 0)
            return n;
    }
    return INT64_MAX;
}

} // namespace

bool TTableEmailDestinataires::AjouterElement(const QString& ANom, const QString& AEmail)
{
    if (AEmail.isEmpty() || EmailPresent(AEmail))
        return false;
    FTable.push_back({ANom, AEmail});
    return true;
}

bool TTableEmailDestinataires::EmailPresent(const QString& AEmail) const
{
    return std::any_of(FTable.begin(), FTable.end(), [&](const TEntree& E) { return E.Email == AEmail; });
}

void TTableEmailDestinataires::Add(const TTableEmailDestinataires& ATable)
{
    // A copy first: the list may be added to itself.
    const std::vector<TEntree> autres = ATable.FTable;
    for (const TEntree& e : autres)
        (void)AjouterElement(e.Nom, e.Email);
}

QString TTableEmailDestinataires::NomDeElement(int32_t APosition) const
{
    return APosition >= 0 && APosition < NombreElements() ? FTable[size_t(APosition)].Nom : QString();
}

QString TTableEmailDestinataires::EmailDeElement(int32_t APosition) const
{
    return APosition >= 0 && APosition < NombreElements() ? FTable[size_t(APosition)].Email : QString();
}

QString TTableEmailDestinataires::NomDeEmail(const QString& AEmail) const
{
    for (const TEntree& e : FTable)
        if (e.Email == AEmail)
            return e.Nom;
    return {};
}

void TTableEmailDestinataires::LireProps(const TProprietes& AProp)
{
    if (!AProp.ProprieteExiste(KCleEmailsDestinataires))
        return;
    const TProprietes* liste = AProp.GetAvecException(KCleEmailsDestinataires).EnProprietes();
    if (!liste)
        return;
    // The tree keeps its names sorted as text ("No10" before "No2"): the entries are taken in
    // their numbers' order, so that a list read back keeps the order it was written in.
    struct TSousArbre
    {
        int64_t Rang;
        int Position;
        const TProprietes* Arbre;
    };
    std::vector<TSousArbre> entrees;
    for (int i = 0; i < liste->NbProprietes(); ++i) {
        QString nom;
        TypeValeurProp valeur;
        liste->GetPropNumero(i, nom, valeur);
        if (valeur.TypeProp != TypeTypeProp::tvProprietes)
            continue;
        entrees.push_back({RangEntree(nom), i, valeur.EnProprietes()});
    }
    std::stable_sort(entrees.begin(), entrees.end(),
                     [](const TSousArbre& A, const TSousArbre& B) { return A.Rang < B.Rang; });
    for (const TSousArbre& e : entrees)
        if (e.Arbre)
            (void)AjouterElement(e.Arbre->Get(QStringLiteral("Nom"), QString()),
                                 e.Arbre->Get(QStringLiteral("Email"), QString()));
}

void TTableEmailDestinataires::EcrireProps(TProprietes& AProp) const
{
    auto liste = FairePossede<TProprietes>();
    for (size_t i = 0; i < FTable.size(); ++i) {
        const QString nom = KPrefixeEntree + QString::number(i);
        liste->Ajouter(nom, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
        liste->Ajouter(nom + QStringLiteral(".Nom"), TypeValeurProp::DepuisChaine(FTable[i].Nom));
        liste->Ajouter(nom + QStringLiteral(".Email"), TypeValeurProp::DepuisChaine(FTable[i].Email));
    }
    AProp.Affecter(KCleEmailsDestinataires, TypeValeurProp::DepuisProprietes(std::move(liste)));
}

} // namespace orv
