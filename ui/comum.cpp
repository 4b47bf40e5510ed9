#include "comum.h"

#include "app/dialogos.h"
#include "extendido.h"
#include "texto_numerico.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <utility>

QFont fonteDoPrograma()
{
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(11);
    return fonte;
}

void preparaJanelaAuxiliar(QWidget &janela)
{
    // A tool window has no task-bar button; without a parent it is not kept
    // above the main window.
    janela.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    janela.setFixedSize(janela.size());
    janela.setFont(fonteDoPrograma());
}

QPixmap figuraPng(const QString &caminho)
{
    QImageReader leitor(caminho, "png");
    leitor.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leitor.read());
}

namespace {

// Reads the picture when the window it watches is first shown, then leaves.
class FiguraAoAbrir : public QObject {
public:
    FiguraAoAbrir(QWidget &janela, QLabel &imagem, QString caminho)
        : QObject(&janela), imagem_(imagem), caminho_(std::move(caminho))
    {
        janela.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show) {
            imagem_.setPixmap(figuraPng(caminho_));
            imagem_.resize(imagem_.pixmap().size());
            deleteLater();
        }
        return false;
    }

private:
    QLabel &imagem_;
    const QString caminho_;
};

} // namespace

void mostraFiguraAoAbrir(QWidget &janela, QLabel &imagem, const QString &caminho)
{
    new FiguraAoAbrir(janela, imagem, caminho);
}

QString textoFixo(long double valor, int precisao, int decimais, char separador)
{
    return QString::fromStdString(formataFixo(valor, precisao, decimais, separador));
}

void guardaOuZero(const QLineEdit &campo, float &valor, char separador)
{
    const LeituraCampo leitura = leCampo(campo.text().toStdString(), separador);
    valor = leitura.vazioOuMenos() ? 0.0f : extendido::guarda(leitura.valor);
}

void recusaNegativa(QLineEdit &campo, float &perda)
{
    if (perda >= 0)
        return;
    mostraAviso(QStringLiteral("A perda não pode ser negativa !"));
    perda = 0;
    campo.setText(QStringLiteral("0"));
}
