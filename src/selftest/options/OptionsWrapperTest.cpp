#include "selftest/options/OptionsWrapperTest.h"

#include "selftest/options/SXFicParametrageSarvex.h"

namespace orv {

const TTypeInfo* TypeInfoEnumPourTest()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeEnumPourTest"),
        {QStringLiteral("Un"), QStringLiteral("Deux"), QStringLiteral("Trois"), QStringLiteral("Quatre"),
         QStringLiteral("Cinq"), QStringLiteral("Six"), QStringLiteral("Sept")});
    return &ti;
}

const TTypeInfo* TypeInfoSetOfPourTest()
{
    static const TTypeInfo ti = TTypeInfo::Ensemble(QStringLiteral("TypeSetOfPourTest"), TypeInfoEnumPourTest());
    return &ti;
}

std::array<uint8_t, 7> TypeTestOptionsParametrables::SemainesDeLAnnee()
{
    std::array<uint8_t, 7> semaines{};
    for (int semaine = 1; semaine <= 52; ++semaine)
        semaines[size_t(semaine / 8)] |= uint8_t(1u << (semaine % 8));
    return semaines;
}

TypeTestOptionsParametrables& OptionsTestParametrables()
{
    static TypeTestOptionsParametrables options;
    return options;
}

TOptionsWrapperTest::TOptionsWrapperTest()
{
    FNomOptions = QStringLiteral("Test");
}

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode)
{
    static const TypeTestOptionsParametrables d;
    TypeTestOptionsParametrables& o = OptionsTestParametrables();
    AddSubTree(QStringLiteral("MesOptions"));
    AddSubTree(QStringLiteral("TesOptions"));
    Bind(QStringLiteral("NotreBool"), o.NotreBool, d.NotreBool, QStringLiteral("ce que fait ce booleen"), AMode);
    Bind(QStringLiteral("NotreInt"), o.NotreInt, d.NotreInt, QStringLiteral("une valeur entière"), AMode);
    Bind(QStringLiteral("MesOptions.MaChaine"), o.MesOptions.MaChaine, d.MesOptions.MaChaine,
         QStringLiteral("chaine pour test"), AMode);
    BindEnum(QStringLiteral("MesOptions.MonEnum"), o.MesOptions.MonEnum, d.MesOptions.MonEnum,
             QStringLiteral("enum pour test"), TypeInfoEnumPourTest(), AMode);
    BindSet(QStringLiteral("MesOptions.MesSemaines"), o.MesOptions.MesSemaines.data(), d.MesOptions.MesSemaines.data(),
            QStringLiteral("des semaines"), int(o.MesOptions.MesSemaines.size()), AMode);
    Bind(QStringLiteral("MesOptions.UnCardinal"), o.MesOptions.UnCardinal, d.MesOptions.UnCardinal,
         QStringLiteral("un cardinal"), AMode);
    Bind(QStringLiteral("MesOptions.UnInt64"), o.MesOptions.UnInt64, d.MesOptions.UnInt64, QStringLiteral("un Int64"),
         AMode);
    Bind(QStringLiteral("MesOptions.UnExtended"), o.MesOptions.UnExtended, d.MesOptions.UnExtended,
         QStringLiteral("un Extended"), AMode);
    BindSet(QStringLiteral("TesOptions.TonSetOfType"), &o.TesOptions.TonSetOfType, &d.TesOptions.TonSetOfType,
            QStringLiteral("set of typé"), int(sizeof(o.TesOptions.TonSetOfType)), TypeInfoSetOfPourTest(), AMode);
    BindSet(QStringLiteral("TesOptions.TonSetOfNonType"), o.TesOptions.TonSetOfNonType.data(),
            d.TesOptions.TonSetOfNonType.data(), QStringLiteral("set of non typé"),
            int(o.TesOptions.TonSetOfNonType.size()), AMode);
    Bind(QStringLiteral("TesOptions.UneDate"), o.TesOptions.UneDate, d.TesOptions.UneDate, QStringLiteral("une date"),
         AMode);
}

int32_t TOptionsWrapperTest::AfficherOptionsModal(const QString& ATitre, bool AAvecDemo, QWidget* AParent)
{
    (void)FromFile();
    Possede<TSXFicheParametrageSarvex> fiche = CreerFicheParametrageSarvex(AParent);
    fiche->SetCaption(ATitre);
    fiche->SetAvecDemo(AAvecDemo);
    fiche->AjouterOptionsWrapper(this);
    return fiche->Executer();
}

} // namespace orv
