// Placeholder, replaced by the real tests of this unit.
#include <QTest>

class Placeholder_tst_configuracoes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void vazio() {}
};

QTEST_APPLESS_MAIN(Placeholder_tst_configuracoes)
#include "tst_configuracoes.moc"
