#include "AppIcons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace quendral {
namespace {

// The sizes an icon offers, for a window manager that asks which it has.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

// Draws an SVG icon at the size it is asked for, once per size: starting
// the program then renders only the sizes its buttons and window show.
// Rendered here rather than through the SVG icon plug-in, so that a build
// without the SVG module fails to link instead of showing empty buttons.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& path) : m_path(path) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const auto key = std::make_pair(size.width(), size.height());
        auto found = m_pixmaps.find(key);
        if (found == m_pixmaps.end()) {
            QPixmap drawn(size);
            drawn.fill(Qt::transparent);
            if (!m_renderer)
                m_renderer = std::make_unique<QSvgRenderer>(m_path);
            QPainter painter(&drawn);
            m_renderer->render(&painter);
            painter.end();
            found = m_pixmaps.emplace(key, drawn).first;
        }
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return found->second;
        // A disabled or selected icon is the style's variant of the drawing.
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, found->second, &option);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int size : kIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new SvgIconEngine(m_path); }

    QString key() const override { return QStringLiteral("quendral-svg"); }

private:
    QString m_path;
    std::unique_ptr<QSvgRenderer> m_renderer;
    std::map<std::pair<int, int>, QPixmap> m_pixmaps;
};

} // namespace

QIcon AppIcon(const QString& name)
{
    const QString path = QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
    if (!QFile::exists(path))
        return {};
    return QIcon(new SvgIconEngine(path));
}

} // namespace quendral
